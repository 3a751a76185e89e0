/*
 * Checks ParseNumber against std::strtold, bit for bit, on random decimal texts. RandomText builds
 * each text from a fixed seed, so every run repeats the same sequence. The test converts it both
 * ways and compares the results through BitsOf.
 */
#include <cerrno>
#include <cstdlib>
#include <random>
#include <string>

#include "number_text.h"
#include "test_support.h"

namespace tolvex {
namespace {

using testing::BitsOf;

// Texts of at most 19 significant digits whose exponent and fraction give
// |k| <= 27 are converted exactly: D is exact and one correctly rounded
// multiplication or division follows. The C library's correctly rounded
// conversion must then agree to the last bit.
class RandomText {
 public:
  explicit RandomText(std::uint64_t seed) : random_(seed) {}

  std::string Next() {
    std::string text;
    const int sign = Pick(0, 2);
    if (sign == 1) text += '-';
    if (sign == 2) text += '+';

    const int significant = Pick(1, 19);
    // A nonzero first digit makes `significant` the true count of significant digits and keeps the
    // value from being zero.
    std::string digits(1, static_cast<char>('0' + Pick(1, 9)));
    for (int i = 1; i < significant; ++i) digits += static_cast<char>('0' + Pick(0, 9));
    const int whole = Pick(0, significant);  // digits before the separator

    int fraction_digits = 0;
    if (whole == 0) {
      if (Pick(0, 1) == 1) text += '0';
      text += '.';
      const int leading_zeros = Pick(0, 4);
      text.append(static_cast<std::size_t>(leading_zeros), '0');
      // Zeros after the point shift the digits too: ".0012" has two zeros and two digits, so four
      // fraction digits.
      fraction_digits = leading_zeros + significant;
      text += digits;
    } else {
      text += digits.substr(0, static_cast<std::size_t>(whole));
      fraction_digits = significant - whole;
      if (fraction_digits > 0 || Pick(0, 3) == 0) {
        text += '.';
        text += digits.substr(static_cast<std::size_t>(whole));
      }
    }

    // k is the power of ten once the digits are read as an integer. Digits 123 split after the 1,
    // with k = -5, give exponent -5 + 2 = -3: "1.23e-3" is 123 * 10^-5.
    const int k = Pick(-27, 27);
    const int exponent = k + fraction_digits;
    if (exponent != 0 || Pick(0, 1) == 1) {
      text += Pick(0, 1) == 1 ? 'E' : 'e';
      if (exponent < 0) {
        text += '-';
      } else if (Pick(0, 1) == 1) {
        text += '+';
      }
      text.append(static_cast<std::size_t>(Pick(0, 2)), '0');
      text += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return text;
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  std::mt19937_64 random_;
};

TEST(StrtoldAgreementTest, ShortTextsAreCorrectlyRounded) {
  RandomText texts(0x7E57AB1E2024u);
  int mismatches = 0;
  for (int i = 0; i < 150000; ++i) {
    const std::string text = texts.Next();
    char* end = nullptr;
    // strtold leaves errno alone on success, so an old value would fail the check below.
    errno = 0;
    const long double reference = std::strtold(text.c_str(), &end);
    ASSERT_EQ(*end, '\0') << text;
    ASSERT_EQ(errno, 0) << text;
    const long double parsed = ParseNumber(text);
    if (BitsOf(parsed) != BitsOf(reference)) {
      ADD_FAILURE() << text << ": " << parsed << " instead of " << reference;
      // Ten mismatches are enough to show a pattern; stop before they flood the log.
      if (++mismatches == 10) return;
    }
  }
}

}  // namespace
}  // namespace tolvex
