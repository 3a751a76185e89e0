#pragma once

// The held constants of the calculation. Every figure the calculator shows is
// defined with these exact extended values, not with the true pi or mu0.
//
// They are spelled in hexadecimal with 64-bit significands, which every
// long double this program builds with holds exactly. A decimal literal
// would be rounded to the compiler's long double: right on the x87, but to
// 113 bits where long double is binary128, and rounding that once more to
// 64 bits need not give the nearest extended value. The tests check each one
// against the correctly rounded reading of its decimal text.

namespace tolvex {

// pi to seven decimals, 3.1415926, to the nearest extended value; the
// calculator never uses the exact pi.
inline constexpr long double PI_APPROX = 0xC90FDA6896C24EC5p-62L;

// 3.1415926 squared, 9.86960406437476, which is exactly this decimal; the
// nearest extended value equals the extended product PI_APPROX * PI_APPROX.
inline constexpr long double PI_APPROX_SQUARED = 0x9DE9E5F38F5515F4p-60L;

// The magnetic constant as the extended product of its two held factors,
// 1.25663704 and 1E-6, each to the nearest extended value. Rounding the
// product once more puts it one unit in the last place above the extended
// value nearest to 1.25663704E-6; every field figure depends on exactly this.
inline constexpr long double MU0 = 0xA8A9B84C8ABF4D57p-83L;

// Twice the held MU0 (exact: a power-of-two scaling), the factor of the
// induction at the centre.
inline constexpr long double TWO_MU0 = 2 * MU0;

// 4 pi to eight decimals, 12.5663704, the divisor of the field's common
// factor. Its nearest extended value is exactly 4 * PI_APPROX, which is why
// the field at the centre agrees with B0 up to rounding.
inline constexpr long double FOUR_PI_APPROX = 0xC90FDA6896C24EC5p-60L;

}  // namespace tolvex
