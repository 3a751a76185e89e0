#include "outcome.h"

#include "arithmetic_mode.h"
#include "commands.h"
#include "errors.h"

namespace tolvex {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

CalculateOutcome CalculateCatchingErrors(FormView& form, CoilModel& model) {
  try {
    Calculate(form, model);
  } catch (const EMathError& error) {
    ResetArithmeticState();
    return {CalculateOutcome::Kind::Error, ErrorBoxText(error.message())};
  } catch (const Error& error) {
    return {CalculateOutcome::Kind::Error, ErrorBoxText(error.message())};
  }
  // A passed check always ends on the ready text; a failed one leaves its
  // own message in the status line instead.
  std::string status = form.Text(Edit::Ready);
  if (status == kStatusReady) return {CalculateOutcome::Kind::Ready, std::move(status)};
  return {CalculateOutcome::Kind::CheckFailed, std::move(status)};
}

}  // namespace tolvex
