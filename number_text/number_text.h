#pragma once

#include <string>
#include <string_view>

namespace tolvex {

// The decimal separator of every conversion: one single-byte character,
// process-wide, "." until loaded.
char DecimalMark();

// Sets DecimalMark from the separator that the regional settings give
// (UTF-8): that character when it is one single byte, "." otherwise.
void LoadDecimalMarkFrom(std::string_view separator);

// A field's text (UTF-8) to its extended value. Throws EConvertError
// "'<trimmed text>' is not a valid floating point value" for a text that is
// no number or overflows. Raises no arithmetic fault and leaves the
// floating-point state as it found it.
long double ParseNumber(std::string_view text);

// Any extended value as the window shows it: four significant digits, at
// most 12 characters. Never fails.
std::string FormatResult(long double value);

// v times 10^k in extended arithmetic, each step rounded to nearest; exact
// powers for |k| <= 27. Overflow gives infinity, underflow a subnormal or 0.
long double ScaleByPowerOfTen(long double v, int k);

}  // namespace tolvex
