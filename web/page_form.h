#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "form_controls.h"

namespace tolvex::web {

// The page's controls as the commands see them. Every control is the
// element whose id is its name in the window (ea1 ... eReady, lSource1,
// rbCu ...), read and written through the DOM, so the page holds the only
// copy of the texts.
class PageForm final : public FormControls {
 public:
  // Looks the edit boxes up once: a "Расчет" reads and writes thirty texts.
  PageForm();

  std::string Text(Edit field) const override;
  void SetText(Edit field, const std::string& text) override;
  SourceKind Source() const override;
  void SetCaption(const std::string& control, const std::string& text) override;
  void Check(const std::string& control) override;

 private:
  std::vector<emscripten::val> fields_;
  emscripten::val statusAnnouncer_;
  emscripten::val currentSource_;
};

// The main window's form, made on first use (after the page is built).
PageForm& MainForm();

// The element with this id.
emscripten::val Element(const std::string& id);

// The live region that repeats the text of each window's status line:
// screen readers do not announce a changed value of an edit field.
emscripten::val StatusAnnouncer();

// Writes the caption of the control with this id, if the page has it: a
// label's text, or that of the label the generator put beside a radio
// button.
void SetCaptionOf(const std::string& id, const std::string& text);

}  // namespace tolvex::web
