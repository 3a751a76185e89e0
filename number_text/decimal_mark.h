#pragma once

#include <string_view>

namespace tolvex {

// The decimal separator of every conversion: one single-byte character,
// process-wide, "." until loaded.
char DecimalMark();

// Sets DecimalMark from the separator that the regional settings give
// (UTF-8): that character when it is one single byte, "." otherwise.
void LoadDecimalMarkFrom(std::string_view separator);

}  // namespace tolvex
