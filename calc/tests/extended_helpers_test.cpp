// The tests' own helpers for writing extended values: they decide what the
// last-bit tables mean on processors whose long double is not the format.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "extended_format.h"
#include "extended_limits.h"
#include "extended_literal.h"
#include "figures.h"
#include "nearest_extended.h"

namespace tolvex {
namespace {

using test::operator""_ext;
using test::ExtendedNextAfter;
using test::kExtendedDenormMin;
using test::kExtendedMax;
using test::NearestExtended;
using test::SameBits;

// Both members must spell the same decimal, since the text is what the literal is judged by.
struct LiteralCase {
  long double literal;
  const char* text;
};

// Inputs of the last-bit tables, and the extremes of the range, subnormal
// included.
const LiteralCase kLiterals[] = {
    {0.99_ext, "0.99"},
    {1.01_ext, "1.01"},
    {0.03_ext, "0.03"},
    {0.001_ext, "0.001"},
    {0.6_ext, "0.6"},
    {1.67E-8_ext, "1.67E-8"},
    {0.1_ext, "0.1"},
    {229.1831_ext, "229.1831"},
    {1E-27_ext, "1E-27"},
    {1E4932_ext, "1E4932"},
    {1E-4940_ext, "1E-4940"},
    {123456789012345678E9_ext, "123456789012345678E9"},
    {-1.234E-5_ext, "-1.234E-5"},
};

// Two separate routes from decimal to extended, the literal operator and NearestExtended, have to
// agree bit for bit.
TEST(ExtendedLiteralTest, IsTheNearestExtendedValueOfItsDecimal) {
  for (const LiteralCase& c : kLiterals)
    EXPECT_TRUE(SameBits(c.literal, NearestExtended(c.text))) << c.text;
}

// Puts the sign last so that it can be omitted for the positive values that make up most of the
// tables.
long double FromRaw(unsigned biased_exponent, std::uint64_t significand, bool negative = false) {
  return FromFields({negative, biased_exponent, significand});
}

struct NeighbourCase {
  const char* name;
  long double from, to, expected;
};

// The format stores its leading bit explicitly: 1.0 is exponent 16383 with just this bit set, and
// normal values always have it.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
// The largest significand; one step further carries into the exponent, so exponent 16382 with all
// ones is followed by 1.0.
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// ExtendedNextAfter has one branch that calls std::nextafter and one that does its own arithmetic;
// this table holds for both.
TEST(ExtendedNextAfterTest, StepsOneUnitOfTheExtendedFormat) {
  const long double largestSubnormal = FromRaw(0, kTop - 1);
  // Directly follows the largest subnormal: kTop times 2^-16445 is 2^-16382, so the spacing is the
  // same on both sides of the boundary.
  const long double leastNormal = FromRaw(1, kTop);
  const NeighbourCase cases[] = {
      {"up from one", 1.0L, 2.0L, FromRaw(16383, kTop + 1)},
      {"down from one, half a step", 1.0L, 0.0L, FromRaw(16382, kAllOnes)},
      {"down to a power of two", FromRaw(16383, kTop + 1), 0.0L, 1.0L},
      {"up across a power of two", FromRaw(16382, kAllOnes), 2.0L, 1.0L},
      {"negative, away from zero", -1.0L, -2.0L, FromRaw(16383, kTop + 1, true)},
      {"zero up", 0.0L, 1.0L, kExtendedDenormMin},
      {"zero down", 0.0L, -1.0L, -kExtendedDenormMin},
      {"least subnormal to zero", kExtendedDenormMin, 0.0L, 0.0L},
      {"largest subnormal to least normal", largestSubnormal, 1.0L, leastNormal},
      {"least normal to largest subnormal", leastNormal, 0.0L, largestSubnormal},
      {"largest value up", kExtendedMax, INFINITY, INFINITY},
      {"infinity down", INFINITY, 0.0L, kExtendedMax},
      {"to itself", 0.5L, 0.5L, 0.5L},
  };
  for (const NeighbourCase& c : cases)
    EXPECT_TRUE(SameBits(ExtendedNextAfter(c.from, c.to), c.expected)) << c.name;
}

TEST(ExtendedLimitsTest, AreTheFormatsExtremes) {
  // Exponent 0x7FFE is the last finite one; 32766 - 16383 - 63 = 16320 gives the power of two in
  // the constant.
  EXPECT_EQ(FieldsOf(kExtendedMax), (ExtendedFields{false, 0x7FFE, kAllOnes}));
  // Exponent field 0 scales the significand by 2^-16445, so a significand of 1 is the least
  // subnormal.
  EXPECT_EQ(FieldsOf(kExtendedDenormMin), (ExtendedFields{false, 0, 1}));
}

}  // namespace
}  // namespace tolvex
