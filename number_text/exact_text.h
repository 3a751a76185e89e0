#pragma once

#include <string>

namespace tolvex {

// An extended value as the shortest decimal, in scientific notation, that a
// correctly rounding reader (strtold on x86-64, MPFR) turns back into the
// same extended value, subnormals included: at most 21 significant digits;
// "inf", "-inf" and "nan" for the special values.
std::string ShortestDecimal(long double value);

// An extended value as a C99 hexadecimal floating constant with one leading
// digit 1 ("0x1.8p+1" for 3), exact; subnormals are written normalised.
std::string HexFloat(long double value);

}  // namespace tolvex
