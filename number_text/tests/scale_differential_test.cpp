// ScaleByPowerOfTen, the conversions' long chain of steps, on the x87 unit
// and on MPFR side by side: every exponent a text can carry, applied to the
// edges of the format and to random values, must give the same bits. (Its
// other steps, sums, products and quotients, are compared one by one in
// differential_test.) TOLVEX_DIFFERENTIAL_PAIRS sets the number of random
// pairs; by default 10^6 in the full test run, a tenth otherwise.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "arithmetic_mode.h"
#include "random_cases.h"
#include "extended_format.h"
#include "mpfr_steps.h"
#include "power_of_ten.h"
#include "x87_steps.h"

namespace tolvex {
namespace {

long Pairs() {
  const char* text = std::getenv("TOLVEX_DIFFERENTIAL_PAIRS");
  const long pairs = text ? std::strtol(text, nullptr, 10) : 0;
  return pairs > 0 ? pairs : test::RandomCases(1000000);
}

class ScaleDifferentialTest : public ::testing::Test {
 protected:
  void SetUp() override { SetArithmeticMode(); }

  void Compare(long double v, int k) {
    const long double x87 = detail::ScaleByPowerOfTenWith<X87Steps>(v, k);
    const long double mpfr = detail::ScaleByPowerOfTenWith<MpfrSteps>(v, k);
    if (FieldsOf(x87) == FieldsOf(mpfr)) return;
    if (++disagreements_ <= 10) {
      ADD_FAILURE() << std::hexfloat << v << " by 10^" << k << ": x87 " << x87 << ", MPFR " << mpfr;
    }
  }

  long disagreements_ = 0;
};

TEST_F(ScaleDifferentialTest, BothBackendsGiveTheSameBits) {
  const std::uint64_t top = kExtendedIntegerBit;
  const std::vector<long double> edges = {
      FromFields({false, 0, 1}),        FromFields({false, 0, top - 1}),
      FromFields({false, 1, top}),      FromFields({false, 0x7FFE, ~std::uint64_t{0}}),
      FromFields({false, 16383, top}),  FromFields({true, 16383 + 63, ~std::uint64_t{0}}),
      FromFields({false, 0x7FFF, top}), FromFields({false, 0, 0}),
      FromFields({true, 0, 0}),         FromFields({false, 16383 + 60, 0xDE0B6B3A76400000u}),
  };
  for (const long double v : edges) {
    for (int k = -9900; k <= 9900; k += 7) Compare(v, k);
  }

  std::mt19937_64 rng(20261215);
  const long pairs = Pairs();
  for (long i = 0; i < pairs; ++i) {
    // Integers of up to 64 bits, as a text's digits give, or any value.
    ExtendedFields f{(rng() & 1) != 0, 0, rng()};
    if ((rng() & 1) != 0) {
      const unsigned bits = 1 + static_cast<unsigned>(rng() % 64);
      f.significand = (f.significand >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
      f.significand <<= 64 - bits;
      f.biased_exponent = 16383 + bits - 1;
    } else {
      f.biased_exponent = static_cast<unsigned>(rng() % 0x7FFF);
      if (f.biased_exponent == 0) {
        f.significand &= ~kExtendedIntegerBit;
      } else {
        f.significand |= kExtendedIntegerBit;
      }
    }
    const int k = static_cast<int>(rng() % 10001) - 5000;
    Compare(FromFields(f), k);
  }
  EXPECT_EQ(disagreements_, 0);
}

}  // namespace
}  // namespace tolvex
