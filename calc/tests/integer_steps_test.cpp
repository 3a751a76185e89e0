// The steps the arithmetic takes in integers, against MPFR's own at 64
// bits in the extended range: the root and the logarithm must give MPFR's
// bits for every positive value, and the logarithm's table must answer
// for nearly all of them, else it only costs time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "extended_format.h"
#include "integer_root.h"
#include "mpfr_extended.h"
#include "random_cases.h"
#include "table_log.h"

namespace tolvex {
namespace {

using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// MPFR's answer for a positive extended a; neither step ends below the
// least normal, so no second rounding is due.
long double Reference(Function f, long double a) {
  ExtendedRangeScope range;
  mpfr_t x, r;
  mpfr_inits2(kExtendedPrecision, x, r, static_cast<mpfr_ptr>(nullptr));
  SetExtended(x, a, FieldsOf(a));
  f(r, x, MPFR_RNDN);
  const long double result = mpfr_get_ld(r, MPFR_RNDN);
  mpfr_clears(x, r, static_cast<mpfr_ptr>(nullptr));
  return result;
}

std::string Describe(long double v) {
  const ExtendedFields f = FieldsOf(v);
  char text[48];
  std::snprintf(text, sizeof text, "%04X:%016llX", f.biased_exponent,
                static_cast<unsigned long long>(f.significand));
  return text;
}

constexpr std::uint64_t kTop = kExtendedIntegerBit;

// The ends of the range, 1 and its neighbours, and the table's interval
// edges, where the index changes and the reduced argument is largest.
std::vector<long double> EdgeValues() {
  std::vector<ExtendedFields> fields = {
      {false, 0, 1},          {false, 0, 2},
      {false, 0, kTop - 1},   {false, 1, kTop},
      {false, 0x7FFE, ~0ull}, {false, 0x7FFE, kTop},
      {false, 16383, kTop},   {false, 16383, kTop | 1},
      {false, 16382, ~0ull},  {false, 16384, kTop},
      {false, 16382, kTop},   {false, 16383, 0xADF85458A2BB4A9Aull},
  };
  for (std::uint64_t i = 0; i < 128; ++i) {
    const std::uint64_t edge = kTop | (i << 56);
    for (const std::uint64_t significand : {edge, edge - 1, edge + 1}) {
      if (significand < kTop) continue;
      for (const unsigned biased : {16383u, 16382u, 16384u + 700u, 16383u - 9000u})
        fields.push_back({false, biased, significand});
    }
  }
  std::vector<long double> values;
  for (const ExtendedFields& f : fields) values.push_back(FromFields(f));
  return values;
}

// Positive canonical encodings over every exponent, a quarter of them
// within a few binades of 1, where the logarithm is small.
std::vector<long double> RandomValues(long count) {
  std::mt19937_64 rng(20270102);
  std::vector<long double> values;
  for (long i = 0; i < count; ++i) {
    const unsigned biased = (i % 4 == 0) ? 16380 + static_cast<unsigned>(rng() % 6)
                                         : static_cast<unsigned>(rng() % 0x7FFF);
    std::uint64_t significand = rng();
    if (rng() % 8 == 0) significand &= ~0ull << (rng() % 64);
    significand = biased == 0 ? significand & ~kTop : significand | kTop;
    if (significand == 0) significand = 1;
    values.push_back(FromFields({false, biased, significand}));
  }
  return values;
}

std::vector<long double> AllValues() {
  std::vector<long double> values = EdgeValues();
  const std::vector<long double> random = RandomValues(test::RandomCases(2000000));
  values.insert(values.end(), random.begin(), random.end());
  return values;
}

TEST(IntegerStepsTest, TheRootHasMpfrsBits) {
  long wrong = 0;
  for (const long double a : AllValues()) {
    const long double expected = Reference(mpfr_sqrt, a);
    if (FieldsOf(IntegerRoot(a)) == FieldsOf(expected)) continue;
    if (++wrong <= 10)
      ADD_FAILURE() << "sqrt " << Describe(a) << ": " << Describe(IntegerRoot(a)) << ", MPFR "
                    << Describe(expected);
  }
  EXPECT_EQ(wrong, 0);
}

TEST(IntegerStepsTest, TheTablesLogarithmHasMpfrsBitsWhereItAnswers) {
  long wrong = 0;
  long unanswered = 0;
  long farFromOne = 0;
  for (const long double a : AllValues()) {
    const std::optional<long double> fast = TableLog(a);
    const long double expected = Reference(mpfr_log, a);
    const unsigned biased = FieldsOf(a).biased_exponent;
    const bool far = biased < 16382 || biased > 16383;
    farFromOne += far;
    if (!fast) {
      unanswered += far;
      continue;
    }
    if (FieldsOf(*fast) == FieldsOf(expected)) continue;
    if (++wrong <= 10)
      ADD_FAILURE() << "ln " << Describe(a) << ": " << Describe(*fast) << ", MPFR "
                    << Describe(expected);
  }
  EXPECT_EQ(wrong, 0);
  // Away from 1 only a value next to a rounding boundary goes to MPFR.
  EXPECT_LE(unanswered * 10000, farFromOne) << unanswered << " of " << farFromOne;
}

TEST(IntegerStepsTest, TheTablesLogarithmLeavesTheRestToMpfr) {
  const long double notAnswered[] = {
      FromFields({false, 16383, kTop}),               // 1, whose logarithm is 0
      FromFields({false, 16383, kTop | 1}),           // just above 1: too small to settle
      FromFields({false, 0, 0}),                      // zero
      FromFields({true, 16383, kTop}),                // negative
      FromFields({false, 0x7FFF, kTop}),              // infinity
      FromFields({false, 0x7FFF, kTop | kTop >> 1}),  // NaN
  };
  for (const long double a : notAnswered) EXPECT_FALSE(TableLog(a).has_value()) << Describe(a);
}

}  // namespace
}  // namespace tolvex
