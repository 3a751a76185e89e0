#pragma once

#include <string>

#include "coil_model.h"
#include "coil_window_form.h"

namespace tolvex {

// The field window's form: a window over the coil's form whose read-outs
// are the thin turn's (Edit Bx ... Fi0) and, beside them, the winding's
// (kWindingReadOutControls), which no Edit names.
class FieldWindowForm : public CoilWindowForm {
 public:
  using CoilWindowForm::CoilWindowForm;
  // One of the winding's read-outs, by its control's name.
  virtual void SetWindingReadOut(const char* control, const std::string& text) = 0;
};

// "Расчет" of the field window: the thin turn's read-outs as in any window
// over the coil's form, and the winding's beside them whenever the coil was
// computed, on the turn's sides too, where the thin turn's field faults but
// the winding's has a value. True when the pictures can be sampled.
bool CalculateFieldWindow(FieldWindowForm& form, CoilModel& model);

}  // namespace tolvex
