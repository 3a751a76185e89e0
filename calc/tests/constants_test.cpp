#include "constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "arithmetic_mode.h"
#include "extended.h"

namespace tolvex {
namespace {

// The run-time library's correctly rounded reading of a decimal text: an
// independent check of the compiler's reading of the same literal.
long double Nearest(const char* text) { return std::strtold(text, nullptr); }

TEST(ConstantsTest, PiApproxIsTheNearestValueToItsDecimal) {
  EXPECT_EQ(PI_APPROX, Nearest("3.1415926"));
}

TEST(ConstantsTest, PiApproxSquaredIsNearestAndEqualsTheExtendedProduct) {
  SetArithmeticMode();
  EXPECT_EQ(PI_APPROX_SQUARED, Nearest("9.86960406437476"));
  EXPECT_EQ((Ext(PI_APPROX) * Ext(PI_APPROX)).value(), PI_APPROX_SQUARED);
}

TEST(ConstantsTest, Mu0IsTheRoundedProductOneUlpAboveTheNearestValue) {
  const long double nearest = Nearest("1.25663704E-6");
  EXPECT_EQ(MU0, std::nextafter(nearest, 1.0L));
  EXPECT_EQ(MU0, Nearest("1.25663704") * Nearest("1E-6"));
}

TEST(ConstantsTest, TwiceMu0IsExact) {
  EXPECT_EQ(TWO_MU0 / 2, MU0);
  EXPECT_EQ(TWO_MU0, MU0 + MU0);
}

TEST(ConstantsTest, FieldDivisorIsNearestToItsDecimalAndFourTimesPiApprox) {
  EXPECT_EQ(FOUR_PI_APPROX, Nearest("12.5663704"));
  EXPECT_EQ(FOUR_PI_APPROX, 4 * PI_APPROX);
}

}  // namespace
}  // namespace tolvex
