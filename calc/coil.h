#pragma once

#include <optional>
#include <string>

#include "coil_model.h"

namespace tolvex {

// The first violated condition on the coil inputs, as the status text the
// window shows (UTF-8), or nothing when every check passes. Reads a1, a2,
// b2, H, D, Lambda, Roe and Ro only; changes nothing. A NaN never passes: it
// is caught by the first check that looks at it. The differences inside the
// checks go through Ext like any other step, so infinities that cancel throw
// the arithmetic error rather than slip through as a message.
std::optional<std::string> CheckInputs(const CoilModel& model);

// Derives every coil quantity, storing each before the next step, so that a
// fault (an Error thrown from the failing step) leaves the earlier results
// new and the failing and later ones as they were.
void ComputeCoil(CoilModel& model, SourceKind source);

}  // namespace tolvex
