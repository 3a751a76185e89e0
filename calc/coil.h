#pragma once

#include <optional>
#include <string>

#include "coil_model.h"

namespace tolvex {

// The first violated condition on the coil inputs, as the status text the
// window shows (UTF-8), or nothing when every check passes. Reads a1, a2,
// b2, H, D, Lambda, Roe and Ro only; changes nothing.
std::optional<std::string> CheckInputs(const CoilModel& model);

// Derives every coil quantity, storing each before the next step, so that a
// fault (an Error thrown from the failing step) leaves the earlier results
// new and the failing and later ones as they were.
void ComputeCoil(CoilModel& model, SourceKind source);

}  // namespace tolvex
