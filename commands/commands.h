#pragma once

#include "coil_model.h"
#include "form_view.h"

namespace tolvex {

inline constexpr const char* kStatusReady = "Готов ...";
inline constexpr const char* kStatusWait = "Ждите ...";

// "Расчет": reads the inputs into the model one by one, checks them, computes
// and fills the read-outs. An Error thrown on the way ends the command where
// it stands: what was stored and written before stays.
void Calculate(FormView& form, CoilModel& model);

// Empties the fourteen read-outs; leaves b1, the inputs and the status alone.
void ClearResults(FormView& form);

// "Очистить".
void Clear(FormView& form);

}  // namespace tolvex
