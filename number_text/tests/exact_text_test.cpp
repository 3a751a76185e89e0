#include "exact_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "extended_format.h"
#include "nearest_extended.h"

namespace tolvex {
namespace {

long double Extended(bool negative, unsigned biased_exponent, std::uint64_t significand) {
  return FromFields({negative, biased_exponent, significand});
}

struct ExactCase {
  const char* name;
  long double value;
  const char* decimal;
  const char* hex;
};

const ExactCase kCases[] = {
    {"three", Extended(false, 16384, 0xC000000000000000), "3e0", "0x1.8p+1"},
    {"minus_a_half", Extended(true, 16382, 0x8000000000000000), "-5e-1", "-0x1p-1"},
    {"zero", Extended(false, 0, 0), "0", "0x0p+0"},
    {"negative_zero", Extended(true, 0, 0), "-0", "-0x0p+0"},
    // The extended value nearest to 0.1: shortest is the one digit.
    {"a_tenth", Extended(false, 16379, 0xCCCCCCCCCCCCCCCD), "1e-1", "0x1.999999999999999ap-4"},
    // One above it needs many digits.
    {"above_a_tenth", Extended(false, 16379, 0xCCCCCCCCCCCCCCCE), "1.0000000000000000001e-1",
     "0x1.999999999999999cp-4"},
    // One digit would be a tie, and 2 is even: the half needs its digit.
    {"two_and_a_half", Extended(false, 16384, 0xA000000000000000), "2.5e0", "0x1.4p+1"},
    // Shorter lengths round up to 1e3, which is another value.
    {"just_below_a_thousand", Extended(false, 16392, 0xF9FFFFFFFFFFFFFF), "9.9999999999999999994e2",
     "0x1.f3fffffffffffffep+9"},
    // The one power of two where 18 digits read back and 19 do not: its
    // lower neighbour lies nearer than its upper one.
    {"power_of_two_shorter_than_its_neighbours", Extended(false, 15971, 0x8000000000000000),
     "9.45457010461259344e-125", "0x1p-412"},
    {"least_subnormal", Extended(false, 0, 1), "4e-4951", "0x1p-16445"},
    {"a_subnormal", Extended(false, 0, 0x3), "1e-4950", "0x1.8p-16444"},
    {"least_normal", Extended(false, 1, 0x8000000000000000), "3.3621031431120935063e-4932",
     "0x1p-16382"},
    {"largest", Extended(false, 0x7FFE, ~std::uint64_t{0}), "1.189731495357231765e4932",
     "0x1.fffffffffffffffep+16383"},
};

class ExactTextTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactTextTest, WritesShortestDecimalAndHex) {
  EXPECT_EQ(ShortestDecimal(GetParam().value), GetParam().decimal);
  EXPECT_EQ(HexFloat(GetParam().value), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(Values, ExactTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

bool SameBits(long double a, long double b) { return FieldsOf(a) == FieldsOf(b); }

// A random extended value of either sign: every tenth subnormal, every
// seventh a power of two (whose neighbours lie unequally far), the rest
// normal with random bits.
long double RandomExtended(std::mt19937_64& random, int i) {
  const bool subnormal = i % 10 == 0;
  const unsigned exponent =
      subnormal ? 0u : 1u + static_cast<unsigned>(random() % (kExtendedMaxBiasedExponent - 1));
  std::uint64_t significand = random();
  if (subnormal) {
    significand >>= random() % 64;
    significand &= ~kExtendedIntegerBit;
  } else if (i % 7 == 0) {
    significand = kExtendedIntegerBit;
  } else {
    significand |= kExtendedIntegerBit;
  }
  return Extended(random() % 2 == 1, exponent, significand);
}

#if LDBL_MANT_DIG == 64
// Only where long double is the format can the C library test shorter texts.
std::size_t SignificantDigits(const std::string& decimal) {
  std::size_t digits = 0;
  for (const char c : decimal.substr(0, decimal.find('e'))) {
    if (c >= '0' && c <= '9') ++digits;
  }
  return digits;
}
#endif

// Any extended value, normal or subnormal, either sign, comes back from both
// texts with its bits, and no decimal with fewer digits would.
TEST(ExactTextRoundTripTest, ReadsBackToTheSameBits) {
  std::mt19937_64 random(17);
  for (int i = 0; i < 3000; ++i) {
    const long double v = RandomExtended(random, i);
    const std::string decimal = ShortestDecimal(v);
    SCOPED_TRACE(decimal);
    EXPECT_TRUE(SameBits(test::NearestExtended(decimal), v));
#if LDBL_MANT_DIG == 64
    // The C library's own readers and its correctly rounded printf, where
    // long double is the format.
    EXPECT_TRUE(SameBits(std::strtold(decimal.c_str(), nullptr), v));
    EXPECT_TRUE(SameBits(std::strtold(HexFloat(v).c_str(), nullptr), v));
    for (int fewer = 1; fewer < static_cast<int>(SignificantDigits(decimal)); ++fewer) {
      char shorter[64];
      std::snprintf(shorter, sizeof shorter, "%.*Le", fewer - 1, v);
      EXPECT_FALSE(SameBits(std::strtold(shorter, nullptr), v)) << shorter;
    }
#endif
  }
}

}  // namespace
}  // namespace tolvex
