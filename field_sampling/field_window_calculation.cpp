#include "field_window_calculation.h"

#include "arithmetic_mode.h"
#include "errors.h"
#include "winding_read_outs.h"

namespace tolvex {

namespace {

void ClearWindingReadOuts(FieldWindowForm& form) {
  for (const char* control : kWindingReadOutControls) form.SetWindingReadOut(control, "");
}

void ShowWindingReadOuts(FieldWindowForm& form, const CoilModel& model) {
  try {
    for (const WindingReadOut& readOut : WindingReadOuts(model))
      form.SetWindingReadOut(readOut.control, readOut.text);
  } catch (const Error&) {
    // Should the arithmetic fault here too, the column stays empty beside
    // the thin turn's.
    ResetArithmeticState();
    ClearWindingReadOuts(form);
  }
}

}  // namespace

bool CalculateFieldWindow(FieldWindowForm& form, CoilModel& model) {
  const CoilWindowOutcome outcome = CalculateInCoilWindow(form, model);
  if (outcome.coilComputed) {
    ShowWindingReadOuts(form, model);
  } else {
    ClearWindingReadOuts(form);
  }
  return outcome.computed;
}

}  // namespace tolvex
