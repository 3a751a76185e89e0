#pragma once

#include <optional>

// The natural logarithm of a positive extended value in 128-bit integers:
// a table of 128 logarithms and a short series, to about 2^-108 absolute,
// then rounded to 64 bits only when the whole interval of that error rounds
// alike, so the answer is the correctly rounded one. MPFR's own logarithm
// (its AGM, on mini-gmp in WebAssembly) takes some thirty times longer, and
// the winding's inductance takes thousands.
namespace tolvex {

// The correctly rounded ln(a) for a finite extended a above zero, or
// nothing where the test cannot tell (a near 1, or the rare value next to
// a rounding boundary), or for any other a; the caller asks MPFR then.
std::optional<long double> TableLog(long double a);

}  // namespace tolvex
