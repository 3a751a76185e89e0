#pragma once

#include <array>
#include <string>

#include "form_view.h"

namespace tolvex::test {

// The window's fields as a plain record of texts, starting as the window
// does, for driving the commands without Qt.
class FakeForm : public FormView {
 public:
  FakeForm() {
    const std::pair<Edit, const char*> defaults[] = {
        {Edit::a1, "0.99"},    {Edit::a2, "1.01"},
        {Edit::b1, "0.99"},    {Edit::b2, "1.01"},
        {Edit::H, "0.03"},     {Edit::D, "0.001"},
        {Edit::Lambda, "0.6"}, {Edit::Roe, "1.67E-8"},
        {Edit::Ro, "8700"},    {Edit::Source1, "1"},
        {Edit::x, "0"},        {Edit::y, "0"},
        {Edit::z, "0"},        {Edit::Ready, "Готов ..."},
    };
    for (const auto& [field, text] : defaults) texts[Index(field)] = text;
  }

  std::string Text(Edit field) const override { return texts[Index(field)]; }
  void SetText(Edit field, const std::string& text) override { texts[Index(field)] = text; }
  SourceKind Source() const override { return source; }

  static std::size_t Index(Edit field) { return static_cast<std::size_t>(field); }

  std::array<std::string, kEditCount> texts{};
  SourceKind source = SourceKind::VoltageSource;
};

}  // namespace tolvex::test
