#include <cmath>
#include <cstdint>

#include "number_text.h"

namespace tolvex {

namespace {

// 10^0 to 10^27 are exact in the extended format (5^27 still fits in 64
// bits), so scaling by them is one correctly rounded step. 10^28 to 10^31
// are the nearest extended values; the compiler rounds each literal
// correctly.
constexpr long double kPowers[32] = {
    1E0L,  1E1L,  1E2L,  1E3L,  1E4L,  1E5L,  1E6L,  1E7L,  1E8L,  1E9L,  1E10L,
    1E11L, 1E12L, 1E13L, 1E14L, 1E15L, 1E16L, 1E17L, 1E18L, 1E19L, 1E20L, 1E21L,
    1E22L, 1E23L, 1E24L, 1E25L, 1E26L, 1E27L, 1E28L, 1E29L, 1E30L, 1E31L,
};

// The nearest extended values to 10^(32 * 2^i): the binary digits of
// |k| / 32 pick from these.
constexpr long double kBinaryPowers[8] = {
    1E32L, 1E64L, 1E128L, 1E256L, 1E512L, 1E1024L, 1E2048L, 1E4096L,
};
constexpr long double kLargestPower = 1E4096L;

}  // namespace

long double ScaleByPowerOfTen(long double v, int k) {
  // Factors are applied to v one by one rather than multiplied into one
  // power first: 10^4999 itself is beyond the extended range while 10^-4999
  // times a small mantissa is a plain zero, and since every factor moves v
  // the same way, no intermediate lies beyond v and the result.
  const bool up = k > 0;
  std::uint32_t rest = k < 0 ? 0u - static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
  const auto apply = [&v, up](long double factor) { v = up ? v * factor : v / factor; };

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

}  // namespace tolvex
