#pragma once

#include <string>
#include <string_view>

#include "coil_model.h"
#include "form_view.h"

namespace tolvex {

// The text an error box shows for an error's message. The full stop is
// added by comparing the last byte with ".", not by asking whether it is
// punctuation, so that our boxes end their sentences exactly as the
// original program's do. Front ends without a box show this same text.
std::string ErrorBoxText(std::string_view message);

// How one "Расчет" ended, for front ends that show the outcome themselves
// rather than through the shell's error box.
struct CalculateOutcome {
  enum class Kind {
    Ready,        // computed; the read-outs are written
    CheckFailed,  // an input check failed; message is its text
    Error,        // a text was no number or the arithmetic faulted
  };
  Kind kind;
  // "Готов ...", the failed check's text, or the error's box text.
  std::string message;
};

// Runs "Расчет" on the form to its end. An error is caught here rather
// than reported: its box text comes back, the floating-point state is reset
// after an arithmetic fault, and whatever the command had written before the
// error stays on the form, as it does in the window.
CalculateOutcome CalculateCatchingErrors(FormView& form, CoilModel& model);

}  // namespace tolvex
