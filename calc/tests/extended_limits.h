#pragma once

// The limits of the 80-bit extended format and the step to its neighbouring
// values, for tests. std::numeric_limits<long double> and std::nextafter
// describe the compiler's long double, which is the extended format only on
// x86; where it is binary128 (arm64) its largest value, least subnormal and
// last place are not the extended ones.

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace tolvex::test {

// 2^16384 - 2^16320 and 2^-16445; binary128 holds both exactly.
inline constexpr long double kExtendedMax = 0xFFFFFFFFFFFFFFFFp16320L;
inline constexpr long double kExtendedDenormMin = 0x1p-16445L;
// The gap between 1 and the next extended value: 64 significant bits.
inline constexpr long double kExtendedEpsilon = 0x1p-63L;

// The extended value next to `from` in the direction of `to`, as
// std::nextafter is for the x87 format.
inline long double ExtendedNextAfter(long double from, long double to) {
#if LDBL_MANT_DIG == 64
  return std::nextafter(from, to);
#else
  if (std::isnan(from) || std::isnan(to)) return from + to;
  if (from == to) return to;
  if (from == 0) return std::copysign(kExtendedDenormMin, to);
  if (std::isinf(from)) return std::copysign(kExtendedMax, from);
  const bool away = (to > from) == (from > 0);
  const long double magnitude = std::fabs(from);
  const int exponent = std::ilogb(magnitude);
  // 64 significant bits, never finer than the least subnormal.
  long double step = std::ldexp(1.0L, std::max(exponent - 63, -16445));
  // Below a power of two the values lie twice as close.
  if (!away && magnitude == std::ldexp(1.0L, exponent) && exponent - 64 >= -16445) step /= 2;
  // Exact in binary128; one step above the largest value is infinity.
  long double next = away ? magnitude + step : magnitude - step;
  if (next > kExtendedMax) next = INFINITY;
  return std::copysign(next, from);
#endif
}

}  // namespace tolvex::test
