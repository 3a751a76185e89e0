/*
 * Feeds ParseNumber texts it must accept, texts it must reject and texts at the limits of its
 * range. Results that hang on a single rounding are compared exactly, those that pass through many
 * rounded steps by relative error with Near. Rejected texts go through ErrorTextOf, which turns
 * the thrown EConvertError into its message for comparison with ConvertErrorText. The loaded
 * decimal separator stays in force between calls, so tests that change it run on the
 * DecimalMarkTest fixture.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "errors.h"
#include "extended_literal.h"
#include "number_text.h"
#include "test_support.h"

namespace tolvex {
namespace {

using testing::BitsOf;
using test::operator""_ext;
using testing::ConvertErrorText;

// The conversion error, or a test failure that names what came instead.
std::string ErrorTextOf(std::string_view text) {
  try {
    const long double v = ParseNumber(text);
    ADD_FAILURE() << "accepted as " << v;
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.className(), "EConvertError");
    return e.what();
  }
  // ADD_FAILURE records the failure but does not leave the function, so an accepted text ends up
  // here.
  return {};
}

// True when a and b agree to a relative error of at most `tolerance`.
::testing::AssertionResult Near(long double a, long double b, long double tolerance) {
  // The error is measured against b, so a b of 0 admits only an a equal to 0.
  if (std::isfinite(a) && std::fabs(a - b) <= tolerance * std::fabs(b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << a << " is not within " << tolerance << " of " << b;
}

// A few units in the last place: what a handful of rounded steps may cost.
constexpr long double kFewUlps = 1E-18_ext;
// What thousands of rounded accumulation steps may cost.
constexpr long double kManySteps = 1E-15_ext;

struct AcceptCase {
  std::string_view text;
  long double value;
};

void PrintTo(const AcceptCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.text));
}

class AcceptedTextTest : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptedTextTest, GivesTheNearestValue) {
  EXPECT_EQ(BitsOf(ParseNumber(GetParam().text)), BitsOf(GetParam().value))
      << "text: " << GetParam().text;
}

// The digits form an integer and the exponent loses one for each fraction digit: 1.67E-8 is 167
// with k = -8 - 2 = -10. Integer and power of ten are both exact in these cases, which leaves one
// rounding. A separator alone is enough of a mantissa, and an exponent mark without digits counts
// as exponent 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedTextTest,
    ::testing::Values(AcceptCase{"0.99", 0.99_ext}, AcceptCase{"1.67E-8", 1.67E-8_ext},
                      AcceptCase{"8700", 8700}, AcceptCase{".5", 0.5L}, AcceptCase{"5.", 5},
                      AcceptCase{".", 0}, AcceptCase{"+.", 0}, AcceptCase{"+5", 5},
                      AcceptCase{"-0.5", -0.5L}, AcceptCase{"1e", 1}, AcceptCase{"1E+", 1},
                      AcceptCase{"1e-", 1}, AcceptCase{"1.5E+3", 1500},
                      AcceptCase{"1.5e-3", 1.5e-3_ext}, AcceptCase{".e5", 0},
                      AcceptCase{"00012.50", 12.5L}, AcceptCase{"1E0004", 1E4L},
                      AcceptCase{"1E-0000000000000000027", 1E-27_ext},
                      AcceptCase{"123456789012345678E9", 123456789012345678E9_ext},
                      AcceptCase{"0.1", 0.1_ext}, AcceptCase{"0.000099995", 0.000099995_ext}));

// The literals are split because an escape would otherwise swallow the digit after it, as in
// \x1F7. The NUL case passes its length, 3, since a string_view built from a bare pointer stops at
// the first NUL.
INSTANTIATE_TEST_SUITE_P(Trimming, AcceptedTextTest,
                         ::testing::Values(AcceptCase{"\t2.5", 2.5L}, AcceptCase{"2.5\r\n", 2.5L},
                                           AcceptCase{"\t 2.5 \r\n", 2.5L},
                                           AcceptCase{"\x01\x1F"
                                                      "7\x0B\x0C",
                                                      7},
                                           AcceptCase{std::string_view("\0"
                                                                       "3\0",
                                                                       3),
                                                      3}));

struct RejectCase {
  std::string_view text;
  std::string_view trimmed;  // as the message quotes it
};

void PrintTo(const RejectCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.text));
}

class RejectedTextTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(RejectedTextTest, FailsWithTheTrimmedTextInTheMessage) {
  EXPECT_EQ(ErrorTextOf(GetParam().text), ConvertErrorText(GetParam().trimmed));
}

constexpr RejectCase Same(std::string_view text) { return {text, text}; }

// Trimming touches only the ends, so a blank inside the text rejects it, and 0x7F and the no-break
// space are not trimmed even there. E5 fails where .e5 passes: the mantissa needs a digit or a
// separator.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, RejectedTextTest,
    ::testing::Values(Same("1,5"), Same("1 000"), Same("1.2.3"), Same("--5"), Same("+-5"),
                      Same("- 5"), Same("1.5 e3"), Same("1.5e 3"), Same("0x10"), Same("INF"),
                      Same("NAN"), Same("E5"), Same("-"), Same("+"), Same("e"), Same("abc"),
                      Same("1.5E+-3"), Same("1EE5"), Same("1e5.0"), Same("1..5"), Same("5%"),
                      Same("7\x7F"), Same("\xD9\xA3"),  // Arabic-Indic digit
                      Same("\xC2\xA0"
                           "5"),
                      Same("5\xC2\xA0"),  // no-break space
                      RejectCase{"  abc\t", "abc"}, RejectCase{"\r\n1 000 \n", "1 000"}));

INSTANTIATE_TEST_SUITE_P(BlankFields, RejectedTextTest,
                         ::testing::Values(RejectCase{"", ""}, RejectCase{"   ", ""},
                                           RejectCase{"\t\r\n ", ""}));

// Exponents are read until they reach 500; one more digit is left unread.
INSTANTIATE_TEST_SUITE_P(ExponentOf5000OrMore, RejectedTextTest,
                         ::testing::Values(Same("1E5000"), Same("1E10000"), Same("1E05000"),
                                           Same("1e-5000"), Same("0E99999"), Same("-0e-9999")));

// These exponents stay below 5000 and are read in full; it is the value that passes the largest
// finite one, about 1.19E4932. 0.0012E4935 gives 12 with k = 4935 - 4 = 4931, hence 1.2E4932.
INSTANTIATE_TEST_SUITE_P(Overflow, RejectedTextTest,
                         ::testing::Values(Same("1E4933"), Same("1E4999"), Same("-1E4999"),
                                           Same("1.2E4932"), Same("0.0012E4935")));

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(ParseNumberBorderTest, LargestExponentStaysInRange) {
  const long double v = ParseNumber("1E4932");
  ASSERT_TRUE(std::isfinite(v));
  EXPECT_TRUE(Near(v, 1E4932_ext, kFewUlps));
}

TEST(ParseNumberBorderTest, ExponentsUpTo4999WithLeadingZerosAreRead) {
  EXPECT_EQ(ParseNumber("1E-4999"), 0);
  EXPECT_EQ(ParseNumber("1E-0004999"), 0);
  // Reading goes on while the exponent is below 500: 499 may take one more digit and become 4999,
  // while 500 is complete and a digit after it is an error.
  EXPECT_TRUE(Near(ParseNumber("1E00500"), 1E500_ext, kFewUlps));
  EXPECT_TRUE(Near(ParseNumber("1E499"), 1E499_ext, kFewUlps));
}

TEST(ParseNumberBorderTest, TinyExponentsUnderflowSilently) {
  const long double zero = ParseNumber("1E-4999");
  EXPECT_EQ(zero, 0);
  EXPECT_FALSE(std::signbit(zero));

  const long double tiny = ParseNumber("1E-4950");
  EXPECT_EQ(std::fpclassify(tiny), FP_SUBNORMAL);
  EXPECT_EQ(FormatResult(tiny), "0");
}

TEST(ParseNumberBorderTest, DigitsOverflowBeforeTheExponentApplies) {
  const std::string one_and_4932_zeros = "1" + Repeat('0', 4932);
  const long double v = ParseNumber(one_and_4932_zeros);
  ASSERT_TRUE(std::isfinite(v));
  EXPECT_TRUE(Near(v, 1E4932_ext, kManySteps));

  // Digits are accumulated as if there were no separator, so 4934 ones reach 1.1E4933 and overflow
  // although the text means 0.11. An exponent of -4933 comes too late to help.
  for (const std::string& text : {"1" + Repeat('0', 4933), "1" + Repeat('0', 4933) + "E-4933",
                                  "0." + Repeat('1', 4934), "-0." + Repeat('1', 4934) + "E4999"}) {
    EXPECT_EQ(ErrorTextOf(text), ConvertErrorText(text)) << "length " << text.size();
  }

  // One digit fewer stays finite: 4933 ones make 1.11E4932, just under the maximum.
  const long double ones = ParseNumber("0." + Repeat('1', 4933));
  EXPECT_TRUE(Near(ones, 0.1111111111111111111111111_ext, kManySteps));
}

TEST(ParseNumberBorderTest, LongTextsCountEveryFractionDigit) {
  // k = 4999 - 5001 = -2: one correctly rounded division.
  EXPECT_EQ(ParseNumber("0." + Repeat('0', 5000) + "1E4999"), 0.01_ext);
  // Leading zeros leave the accumulated integer at 0, so their number cannot overflow it; after
  // the separator they still lower k, here to -100001.
  EXPECT_EQ(ParseNumber("0." + Repeat('0', 100000) + "1"), 0);
  EXPECT_EQ(ParseNumber(Repeat('0', 100000) + "1.5"), 1.5L);
  EXPECT_TRUE(Near(ParseNumber("1" + Repeat('0', 100) + "E-100"), 1, kFewUlps * 100));
}

class NegativeZeroTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(NegativeZeroTest, KeepsTheSign) {
  const long double v = ParseNumber(GetParam());
  // -0 compares equal to 0, so the sign needs its own check.
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(std::signbit(v));
  EXPECT_EQ(FormatResult(v), "0");
}

INSTANTIATE_TEST_SUITE_P(Texts, NegativeZeroTest,
                         ::testing::Values("-0", "-.", "-0.000", "-0E5", "-1E-4999", " -0 "));

using CommaMarkTest = testing::DecimalMarkTest;

TEST_F(CommaMarkTest, OnlyTheLoadedSeparatorSeparates) {
  LoadDecimalMarkFrom(",");
  EXPECT_EQ(ParseNumber("0,99"), 0.99_ext);
  EXPECT_EQ(ParseNumber(",5"), 0.5L);
  EXPECT_EQ(ParseNumber("1,5E3"), 1500);
  EXPECT_EQ(ParseNumber("-,"), 0);
  for (std::string_view text : {"0.99", "1.67E-8", "1,2,3", "1.5"}) {
    EXPECT_EQ(ErrorTextOf(text), ConvertErrorText(text));
  }
}

TEST_F(CommaMarkTest, PointIsBackAfterReload) {
  LoadDecimalMarkFrom(",");
  // These two bytes are one non-ASCII character in UTF-8. Loading them brings the point back
  // rather than keeping the comma loaded before.
  LoadDecimalMarkFrom("\xD9\xAB");
  EXPECT_EQ(ParseNumber("0.99"), 0.99_ext);
  EXPECT_EQ(ErrorTextOf("0,99"), ConvertErrorText("0,99"));
}

}  // namespace
}  // namespace tolvex
