/*
 * Checks ScaleByPowerOfTen, which multiplies v by 10^k, against powers of ten that NearestExtended
 * reads from decimal text. Exponents that need at most one rounding must match to the bit; over
 * the whole range a few units of error are allowed, as rounded steps add up. Further cases cover
 * results in range whose power alone would overflow, and exponents so large that the result
 * saturates.
 */
#include "power_of_ten.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "extended_limits.h"
#include "extended_literal.h"
#include "nearest_extended.h"
#include "test_support.h"

namespace tolvex {
namespace {

using testing::BitsOf;
using test::operator""_ext;
using Limits = std::numeric_limits<long double>;

long double NearestPowerOfTen(int k) { return test::NearestExtended("1e" + std::to_string(k)); }

TEST(ScaleByPowerOfTenTest, SmallPowersAreOneCorrectlyRoundedStep) {
  // Up to 10^27 multiplication and division are exact powers, rounded once;
  // 10^28..10^31 are the nearest extended values.
  for (int k = 0; k <= 31; ++k) {
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1, k)), BitsOf(NearestPowerOfTen(k))) << k;
  }
  for (int k = 1; k <= 27; ++k) {
    // 10^-k has no exact binary form, so dividing by the exact 10^k is what keeps this to one
    // rounding. 10^27 is the last exact power: 5^27, about 7.5E18, fits the 64-bit significand and
    // 5^28 does not.
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1, -k)), BitsOf(NearestPowerOfTen(-k))) << -k;
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(3, -k)),
              BitsOf(test::NearestExtended("3e-" + std::to_string(k))))
        << -k;
  }
}

TEST(ScaleByPowerOfTenTest, BinaryStepsAreTheNearestPowers) {
  for (int k = 32; k <= 4096; k *= 2) {
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1, k)), BitsOf(NearestPowerOfTen(k))) << k;
  }
}

TEST(ScaleByPowerOfTenTest, EveryExponentOfTheRangeIsCloseToTheTruePower) {
  // A handful of rounded steps: a few units in the last place at most.
  for (int k = -4931; k <= 4932; ++k) {
    // Both ends of the loop keep this a normal number; subnormals have fewer bits and could not
    // meet the relative bound.
    const long double expected = NearestPowerOfTen(k);
    const long double scaled = ScaleByPowerOfTen(1, k);
    // 2^-63: the extended format's epsilon, whatever long double is.
    EXPECT_LE(std::fabs(scaled - expected), 8 * 0x1p-63L * expected) << k;
  }
}

TEST(ScaleByPowerOfTenTest, IntermediatesStayInRangeWhenTheResultDoes) {
  // 10^8000 is itself far above the largest finite value, so the power cannot be formed first and
  // applied afterwards.
  EXPECT_LE(std::fabs(ScaleByPowerOfTen(1E-4000_ext, 8000) / 1E4000_ext - 1), 1E-17_ext);
  EXPECT_LE(std::fabs(ScaleByPowerOfTen(1E4000_ext, -8000) / 1E-4000_ext - 1), 1E-17_ext);
  // 1E-4940 is only about 2.7E10 times the smallest subnormal, so the input is already off by up
  // to 2E-11 before scaling.
  EXPECT_LE(std::fabs(ScaleByPowerOfTen(1E-4940_ext, 9800) / 1E4860_ext - 1),
            1E-9_ext);  // from a subnormal
  EXPECT_EQ(std::fpclassify(ScaleByPowerOfTen(test::kExtendedMax, -9864)), FP_SUBNORMAL);
  EXPECT_TRUE(std::isfinite(ScaleByPowerOfTen(1.1_ext, 4932)));
}

struct ExtremeCase {
  long double v;
  int k;
  long double expected;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.v << " by 10^" << c.k; }

class ScaleExtremesTest : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ScaleExtremesTest, SaturateToZeroOrInfinity) {
  const long double scaled = ScaleByPowerOfTen(GetParam().v, GetParam().k);
  EXPECT_EQ(BitsOf(scaled), BitsOf(GetParam().expected)) << GetParam().v << " " << GetParam().k;
}

// INT_MIN has no positive counterpart in int, so k cannot simply be negated. Zero and infinity
// must stay themselves, where multiplying by a saturated power would give NaN.
INSTANTIATE_TEST_SUITE_P(
    Exponents, ScaleExtremesTest,
    ::testing::Values(ExtremeCase{1, 4933, Limits::infinity()}, ExtremeCase{1, -4999, 0},
                      ExtremeCase{1, INT_MAX, Limits::infinity()},
                      ExtremeCase{-1, INT_MAX, -Limits::infinity()}, ExtremeCase{1, INT_MIN, 0},
                      ExtremeCase{-1, INT_MIN, -0.0L}, ExtremeCase{0, INT_MAX, 0},
                      ExtremeCase{test::kExtendedMax, INT_MIN, 0},
                      ExtremeCase{test::kExtendedDenormMin, INT_MAX, Limits::infinity()},
                      ExtremeCase{Limits::infinity(), INT_MIN, Limits::infinity()},
                      ExtremeCase{-2.5L, 0, -2.5L}));

TEST(ScaleByPowerOfTenTest, NotANumberStaysSo) {
  EXPECT_TRUE(std::isnan(ScaleByPowerOfTen(Limits::quiet_NaN(), 100000)));
  EXPECT_TRUE(std::isnan(ScaleByPowerOfTen(Limits::quiet_NaN(), -5)));
}

}  // namespace
}  // namespace tolvex
