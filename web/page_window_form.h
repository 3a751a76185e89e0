#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "coil_window_form.h"

namespace tolvex::web {

// The form of a window besides the main one, on the page: its controls are
// the elements whose ids are "<window>-<control>", and the coil's inputs
// come from the main window's form.
class PageWindowForm final : public CoilWindowForm {
 public:
  PageWindowForm(const std::string& window, const FormView& coil);

  SourceKind Source() const override;
  void SetCaption(const std::string& control, const std::string& text) override;
  void Check(const std::string& control) override;

  // The element of one of this window's controls.
  emscripten::val Control(const std::string& control) const;

 protected:
  bool Shows(Edit edit) const override;
  std::string OwnText(Edit edit) const override;
  void SetOwnText(Edit edit, const std::string& text) override;

 private:
  std::string prefix_;
  // This window's edit box of each Edit, null for those it does not show.
  std::vector<emscripten::val> edits_;
  emscripten::val statusAnnouncer_;
};

}  // namespace tolvex::web
