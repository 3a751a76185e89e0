#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "form_view.h"

namespace tolvex::web {

// The page's controls as the commands see them. Every field is the element
// whose id is its name in the window (ea1 ... eReady), read and written
// through the DOM, so the page holds the only copy of the texts.
class PageForm final : public FormView {
 public:
  // Looks the elements up once: a "Расчет" reads and writes thirty texts.
  PageForm();

  std::string Text(Edit field) const override;
  void SetText(Edit field, const std::string& text) override;
  SourceKind Source() const override;

 private:
  std::vector<emscripten::val> fields_;
  emscripten::val statusAnnouncer_;
  emscripten::val currentSource_;
};

// The element with this id.
emscripten::val Element(const char* id);

// The id of a field's element.
const char* FieldId(Edit field);

}  // namespace tolvex::web
