#pragma once

#include <array>
#include <string>

#include "form_view.h"

namespace tolvex::cli {

// The window's fields as plain texts, for one row of a table.
class RowForm : public FormView {
 public:
  explicit RowForm(SourceKind source) : source_(source) {}

  std::string Text(Edit field) const override { return texts_[Index(field)]; }
  void SetText(Edit field, const std::string& text) override { texts_[Index(field)] = text; }
  SourceKind Source() const override { return source_; }

 private:
  static std::size_t Index(Edit field) { return static_cast<std::size_t>(field); }

  std::array<std::string, kEditCount> texts_{};
  SourceKind source_;
};

}  // namespace tolvex::cli
