#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "extended_format.h"
#include "number_text.h"

namespace tolvex::testing {

// The 80 meaningful bits of an extended value, whatever the layout of long
// double; the padding bytes of the x87 layout hold garbage and must not
// take part in comparisons.
struct ExtendedBits {
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;
  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline ExtendedBits BitsOf(long double v) {
  const ExtendedFields f = FieldsOf(v);
  return {f.significand,
          static_cast<std::uint16_t>(f.biased_exponent | (f.negative ? 0x8000u : 0u))};
}

inline long double FromBits(std::uint16_t sign_and_exponent, std::uint64_t significand) {
  return FromFields({(sign_and_exponent & 0x8000u) != 0, sign_and_exponent & 0x7FFFu, significand});
}

inline std::string ConvertErrorText(std::string_view trimmed) {
  return "'" + std::string(trimmed) + "' is not a valid floating point value";
}

// Tests that switch the decimal separator put the point back afterwards, so
// the order of tests never matters.
class DecimalMarkTest : public ::testing::Test {
 protected:
  void TearDown() override { LoadDecimalMarkFrom("."); }
};

template <typename Param>
class DecimalMarkTestWithParam : public ::testing::TestWithParam<Param> {
 protected:
  void TearDown() override { LoadDecimalMarkFrom("."); }
};

}  // namespace tolvex::testing
