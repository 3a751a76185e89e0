/*
 * Compares the constants for exact equality with the nearest extended value of a decimal, with a
 * product formed by Ext, or with a multiple of another constant.
 */
#include "constants.h"

#include <gtest/gtest.h>

#include "arithmetic_mode.h"
#include "extended.h"
#include "extended_format.h"
#include "nearest_extended.h"

namespace tolvex {
namespace {

using test::NearestExtended;

TEST(ConstantsTest, PiApproxIsTheNearestValueToItsDecimal) {
  EXPECT_EQ(PI_APPROX, NearestExtended("3.1415926"));
}

TEST(ConstantsTest, PiApproxSquaredIsNearestAndEqualsTheExtendedProduct) {
  SetArithmeticMode();
  EXPECT_EQ(PI_APPROX_SQUARED, NearestExtended("9.86960406437476"));
  EXPECT_EQ((Ext(PI_APPROX) * Ext(PI_APPROX)).value(), PI_APPROX_SQUARED);
}

TEST(ConstantsTest, Mu0IsTheRoundedProductOneUlpAboveTheNearestValue) {
  SetArithmeticMode();
  ExtendedFields oneAbove = FieldsOf(NearestExtended("1.25663704E-6"));
  ++oneAbove.significand;  // no carry: the significand is not all ones
  EXPECT_EQ(FieldsOf(MU0), oneAbove);
  // Both factors are rounded before their product is, which is how the result can miss the nearest
  // value by one step.
  EXPECT_EQ(MU0, (Ext(NearestExtended("1.25663704")) * Ext(NearestExtended("1E-6"))).value());
}

TEST(ConstantsTest, TwiceMu0IsExact) {
  // Doubling and halving change only the exponent, so no rounding enters.
  EXPECT_EQ(TWO_MU0 / 2, MU0);
  EXPECT_EQ(TWO_MU0, MU0 + MU0);
}

TEST(ConstantsTest, FieldDivisorIsNearestToItsDecimalAndFourTimesPiApprox) {
  EXPECT_EQ(FOUR_PI_APPROX, NearestExtended("12.5663704"));
  EXPECT_EQ(FOUR_PI_APPROX, 4 * PI_APPROX);
}

}  // namespace
}  // namespace tolvex
