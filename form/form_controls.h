#pragma once

#include <string>
#include <vector>

#include "form_view.h"
#include "local_notation.h"

namespace tolvex {

// A caption that shows numbers of the program's own (the presets' ranges):
// `pattern` holds %1, %2 ... where they go, each written with ".".
struct NumberCaption {
  std::string pattern;
  std::vector<std::string> numbers;

  // The caption in the notation of the current decimal mark.
  std::string Text() const;
};

// A form with the rest of what the small commands touch besides its edit
// boxes: captions and radio buttons, by the control's name in the window.
class FormControls : public FormView {
 public:
  // A number the program itself offers (a start text, a preset), written
  // with "."; the edit box shows it in the notation "Расчет" reads. A front
  // end that follows a change of the decimal mark at run time overrides it
  // to keep track of what it wrote.
  virtual void WriteOwnNumber(Edit edit, const std::string& text) {
    SetText(edit, InLocalNotation(text));
  }
  // The caption of a label or of a radio button.
  virtual void SetCaption(const std::string& control, const std::string& text) = 0;
  // Overridden, like WriteOwnNumber, to follow the decimal mark.
  virtual void SetNumberCaption(const std::string& control, const NumberCaption& caption) {
    SetCaption(control, caption.Text());
  }
  // Checks a radio button. Its own command need not run.
  virtual void Check(const std::string& control) = 0;
};

}  // namespace tolvex
