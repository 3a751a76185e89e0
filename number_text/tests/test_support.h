#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "number_text.h"

namespace tolvex::testing {

// The 80 meaningful bits of an extended value; the padding bytes of a long
// double hold garbage and must not take part in comparisons.
struct ExtendedBits {
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;
  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline ExtendedBits BitsOf(long double v) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &v, sizeof bytes);
  ExtendedBits b{};
  std::memcpy(&b.significand, bytes, 8);
  std::memcpy(&b.sign_and_exponent, bytes + 8, 2);
  return b;
}

inline long double FromBits(std::uint16_t sign_and_exponent, std::uint64_t significand) {
  long double v = 0;
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &sign_and_exponent, 2);
  std::memcpy(&v, bytes, sizeof bytes);
  return v;
}

// Built by appending: GCC 12 at -O3 warns wrongly (-Wrestrict, GCC bug
// 105651) about the inlined copy in "'" + std::string(...).
inline std::string ConvertErrorText(std::string_view trimmed) {
  std::string text = "'";
  text.append(trimmed).append("' is not a valid floating point value");
  return text;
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
