#include "parse_number.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "conversion_mode.h"
#include "decimal_mark.h"
#include "errors.h"
#include "extended.h"
#include "power_of_ten.h"

namespace tolvex {

namespace {

// Spaces and control characters; bytes of 128 and above (code-page letters,
// the no-break space, parts of UTF-8 sequences) are text, not padding.
bool IsPadding(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c) { return c - '0'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsPadding(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsPadding(text.back())) text.remove_suffix(1);
  return text;
}

[[noreturn]] void Reject(std::string_view trimmed) {
  std::string message;
  message.reserve(trimmed.size() + 40);
  message += '\'';
  message += trimmed;
  message += "' is not a valid floating point value";
  throw EConvertError(message);
}

// The exponent is read only until it reaches this; another digit after that
// is left unread and so makes the text invalid. 4999 is the largest exponent
// a text can carry.
constexpr int kExponentReadLimit = 500;

struct Reading {
  bool valid = false;
  long double value = 0;
};

std::size_t SkipSpaces(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

// The digits as one integer, every step rounded: D := D * 10, then
// D := D + digit. There is no limit on their number; once D is infinite it
// stays so and the caller rejects the text.
std::size_t AccumulateDigits(std::string_view s, std::size_t i, long double& d) {
  while (i < s.size() && IsDigit(s[i])) {
    d = ExtSteps::Mul(d, 10);
    d = ExtSteps::Add(d, DigitValue(s[i]));
    ++i;
  }
  return i;
}

int ClampToInt(std::int64_t k) {
  // Only absurdly long fractions get here; the value is then zero anyway.
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  return static_cast<int>(k < lo ? lo : (k > hi ? hi : k));
}

Reading Read(std::string_view s, char mark) {
  Reading result;
  std::size_t i = SkipSpaces(s, 0);

  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }

  long double d = 0;
  const std::size_t mantissa_start = i;
  i = AccumulateDigits(s, i, d);
  std::int64_t fraction_digits = 0;
  if (i < s.size() && s[i] == mark) {
    const std::size_t fraction_start = ++i;
    i = AccumulateDigits(s, i, d);
    fraction_digits = static_cast<std::int64_t>(i - fraction_start);
  }
  // A lone separator counts as a mantissa: ".", "+." and "-." are zeros.
  if (i == mantissa_start) return result;

  int exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool negative_exponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      negative_exponent = s[i] == '-';
      ++i;
    }
    while (i < s.size() && IsDigit(s[i]) && exponent < kExponentReadLimit) {
      exponent = exponent * 10 + DigitValue(s[i]);
      ++i;
    }
    if (negative_exponent) exponent = -exponent;
  }

  i = SkipSpaces(s, i);
  if (i != s.size()) return result;

  long double v = ScaleByPowerOfTen(d, ClampToInt(exponent - fraction_digits));
  if (negative) v = -v;
  // Overflow while accumulating carries through the scaling as infinity.
  result.valid = !std::isinf(v);
  result.value = v;
  return result;
}

}  // namespace

long double ParseNumber(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  Reading reading;
  {
    detail::ConversionMode mode;
    reading = Read(trimmed, DecimalMark());
    detail::Settle(reading.value);
  }
  if (!reading.valid) Reject(trimmed);
  return reading.value;
}

}  // namespace tolvex
