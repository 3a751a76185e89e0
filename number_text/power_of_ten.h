#pragma once

// Scaling by a power of ten, the one step from the digits of a text to its
// value and from a value to its digits.

#include <cmath>
#include <cstdint>

namespace tolvex {

// v times 10^k in extended arithmetic, each step rounded to nearest; exact
// powers for |k| <= 27. Overflow gives infinity, underflow a subnormal or 0.
long double ScaleByPowerOfTen(long double v, int k);

namespace detail {

// clang-format off
// 10^0 to 10^27 are exact in the extended format (5^27 still fits in 64
// bits), so scaling by them is one correctly rounded step. 10^28 to 10^31
// are the nearest extended values. Those, and the powers below, are spelled
// in hexadecimal: a decimal literal rounds to the compiler's long double,
// which need not be the extended format (tests check each against the
// correctly rounded reading of its decimal).
inline constexpr long double kPowers[32] = {
    1E0L,  1E1L,  1E2L,  1E3L,  1E4L,  1E5L,  1E6L,  1E7L,  1E8L,  1E9L,  1E10L,
    1E11L, 1E12L, 1E13L, 1E14L, 1E15L, 1E16L, 1E17L, 1E18L, 1E19L, 1E20L, 1E21L,
    1E22L, 1E23L, 1E24L, 1E25L, 1E26L, 1E27L,
    0x813F3978F8940984p+30L,  // 1E28
    0xA18F07D736B90BE5p+33L,  // 1E29
    0xC9F2C9CD04674EDFp+36L,  // 1E30
    0xFC6F7C4045812296p+39L,  // 1E31
};

// The nearest extended values to 10^(32 * 2^i): the binary digits of
// |k| / 32 pick from these.
inline constexpr long double kBinaryPowers[8] = {
    0x9DC5ADA82B70B59Ep+43L,     // 1E32
    0xC2781F49FFCFA6D5p+149L,    // 1E64
    0x93BA47C980E98CE0p+362L,    // 1E128
    0xAA7EEBFB9DF9DE8Ep+787L,    // 1E256
    0xE319A0AEA60E91C7p+1637L,   // 1E512
    0xC976758681750C17p+3338L,   // 1E1024
    0x9E8B3B5DC53D5DE5p+6740L,   // 1E2048
    0xC46052028A20979Bp+13543L,  // 1E4096
};
inline constexpr long double kLargestPower = kBinaryPowers[7];
// clang-format on

// ScaleByPowerOfTen on the given backend's steps (X87Steps, MpfrSteps), so
// that the two can be compared on the same arguments.
template <class Steps>
long double ScaleByPowerOfTenWith(long double v, int k) {
  // Factors are applied to v one by one rather than multiplied into one
  // power first: 10^4999 itself is beyond the extended range while 10^-4999
  // times a small mantissa is a plain zero, and since every factor moves v
  // the same way, no intermediate lies beyond v and the result.
  const bool up = k > 0;
  std::uint32_t rest = k < 0 ? 0u - static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
  const auto apply = [&v, up](long double factor) {
    v = up ? Steps::Mul(v, factor) : Steps::Div(v, factor);
  };

  apply(kPowers[rest % 32]);
  rest /= 32;
  for (const long double factor : kBinaryPowers) {
    if (rest == 0) return v;
    if (rest & 1u) apply(factor);
    rest >>= 1;
  }
  // Each further 10^8192 is two steps of the largest factor. Once v is zero,
  // infinite or no number, no factor changes it, which keeps absurd
  // exponents cheap.
  while (rest != 0 && std::isfinite(v) && v != 0) {
    apply(kLargestPower);
    apply(kLargestPower);
    --rest;
  }
  return v;
}

}  // namespace detail

}  // namespace tolvex
