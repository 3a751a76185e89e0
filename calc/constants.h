#pragma once

// The held constants of the calculation. Every figure the calculator shows is
// defined with these exact extended values, not with the true pi or mu0, so
// they are spelled as the decimal texts they came from and left to the
// compiler's correctly rounded conversion and constant folding.

namespace tolvex {

// pi to seven decimals; the calculator never uses the exact pi.
inline constexpr long double PI_APPROX = 3.1415926L;

// 3.1415926 squared, which is exactly this decimal; the nearest extended
// value equals the extended product PI_APPROX * PI_APPROX.
inline constexpr long double PI_APPROX_SQUARED = 9.86960406437476L;

// The magnetic constant as the product of its two held factors, not as one
// literal: the product rounds to a value one ulp higher than the literal
// 1.25663704E-6L would, and the field figures are pinned to that value.
inline constexpr long double MU0 = 1.25663704L * 1E-6L;

// Twice the held MU0 (exact: a power-of-two scaling), the factor of the
// induction at the centre.
inline constexpr long double TWO_MU0 = 2 * MU0;

// 4 pi to eight decimals, the divisor of the field's common factor. Its
// nearest extended value is exactly 4 * PI_APPROX, which is why the field at
// the centre agrees with B0 up to rounding.
inline constexpr long double FOUR_PI_APPROX = 12.5663704L;

}  // namespace tolvex
