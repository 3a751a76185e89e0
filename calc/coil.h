#pragma once

#include <optional>
#include <string>

#include "coil_model.h"

namespace tolvex {

// The first violated condition on the coil inputs, as the status text the
// window shows (UTF-8), or nothing when every check passes. Reads a1, a2,
// b2, H, D, Lambda, Roe and Ro only; changes nothing. A value that is not a
// number fails the first check that reads it. The sums of the checks are
// checked arithmetic: inputs at the ends of the range (an infinite b2 against
// an infinite a2, say) throw the arithmetic error instead of giving a text.
std::optional<std::string> CheckInputs(const CoilModel& model);

// Derives every coil quantity, storing each before the next step, so that a
// fault (an Error thrown from the failing step) leaves the earlier results
// new and the failing and later ones as they were.
void ComputeCoil(CoilModel& model, SourceKind source);

}  // namespace tolvex
