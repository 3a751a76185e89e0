#pragma once

#include "coil_model.h"
#include "form_view.h"

namespace tolvex {

inline constexpr const char* kStatusReady = "Готов ...";
inline constexpr const char* kStatusWait = "Ждите ...";

// "Расчет". Nothing here catches: an Error ends the command on the spot and
// goes to the shell's report, and whatever was stored or shown by then is
// left as it is, so the user sees how far the command got.
void Calculate(FormView& form, CoilModel& model);

// Empties the fourteen read-outs; leaves b1, the inputs and the status alone.
void ClearResults(FormView& form);

// "Очистить".
void Clear(FormView& form);

}  // namespace tolvex
