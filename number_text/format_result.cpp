#include "format_result.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "decimal_mark.h"
#include "extended.h"
#include "extended_format.h"
#include "power_of_ten.h"

namespace tolvex {

namespace {

// floor(e * log10(2)) by fixed-point arithmetic; the constant is
// log10(2) * 2^48 rounded down, which keeps the result exact for |e| < 17000,
// every binary exponent of the format.
int FloorLog10OfPowerOfTwo(int e) {
  constexpr std::int64_t kLog10Of2Times2To48 = 84732411018727;
  return static_cast<int>((std::int64_t{e} * kLog10Of2Times2To48) >> 48);
}

// Rounds 0 <= x < 2^64 to an integer, ties to even, whatever rounding mode
// is in force: the fraction x - trunc(x) is exact.
std::uint64_t RoundToInteger(long double x) {
  std::uint64_t whole = static_cast<std::uint64_t>(x);
  const long double fraction = ExtSteps::Sub(x, static_cast<long double>(whole));
  if (fraction > 0.5L || (fraction == 0.5L && (whole & 1u) != 0)) ++whole;
  return whole;
}

constexpr std::uint64_t kTenTo18 = 1000000000000000000u;
constexpr int kShownDigits = 4;
constexpr int kMinExponentDigits = 4;

// Writes the decimal digits of n, most significant first, by hand; returns
// their number (at most 20).
int WriteDigits(std::uint64_t n, char* out) {
  char reversed[20];
  int length = 0;
  do {
    reversed[length++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  for (int i = 0; i < length; ++i) out[i] = reversed[length - 1 - i];
  return length;
}

// The decimal form |v| ~ 0.d1..dn * 10^exponent with 1 <= n <= 4 and no
// trailing zero.
struct ShortDecimal {
  char digits[kShownDigits];
  int count;
  int exponent;
};

ShortDecimal RoundedDecimal(long double magnitude, unsigned biased_exponent) {
  // 2^e <= |v| < 2^(e+1), so this N is the decimal exponent or one less.
  // When it is one less, the scaled value reaches 10^18 and the digits are
  // taken again from the one scaling by the true exponent: dividing the
  // first result by ten would round twice.
  const int e = static_cast<int>(biased_exponent) - static_cast<int>(kExtendedExponentBias);
  int n = FloorLog10OfPowerOfTwo(e) + 1;
  long double scaled = ScaleByPowerOfTen(magnitude, 18 - n);
  if (scaled >= static_cast<long double>(kTenTo18)) {
    ++n;
    scaled = ScaleByPowerOfTen(magnitude, 18 - n);
  }

  // Only rounding to an integer can still reach 10^18 (as 9999.5 does).
  std::uint64_t x = RoundToInteger(scaled);
  if (x >= kTenTo18) {
    x = RoundToInteger(ExtSteps::Div(static_cast<long double>(x), 10));
    ++n;
  }

  // The 18 digits as the extended arithmetic gave them; only the fifth one
  // decides the rounding.
  char all[20];
  const int length = WriteDigits(x, all);
  ShortDecimal d{};
  d.exponent = n + length - 18;
  for (int i = 0; i < kShownDigits; ++i) d.digits[i] = i < length ? all[i] : '0';
  if (length > kShownDigits && all[kShownDigits] >= '5') {
    int i = kShownDigits - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits[0] = '1';  // 9999 + 1: the rest are zeros already
      ++d.exponent;
    }
  }
  d.count = kShownDigits;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

void AppendExponent(std::string& out, int exponent) {
  if (exponent < 0) out += '-';
  char digits[20];
  const int length =
      WriteDigits(static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), digits);
  for (int i = length; i < kMinExponentDigits; ++i) out += '0';
  out.append(digits, static_cast<std::size_t>(length));
}

std::string Layout(bool negative, const ShortDecimal& d, char mark) {
  const int n = d.exponent;
  std::string out;
  if (negative) out += '-';
  if (n > kShownDigits || n < -3) {
    out += d.digits[0];
    if (d.count > 1) {
      out += mark;
      out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    out += 'E';
    AppendExponent(out, n - 1);
  } else if (n >= 1) {
    for (int i = 0; i < n; ++i) out += i < d.count ? d.digits[i] : '0';
    if (d.count > n) {
      out += mark;
      out.append(d.digits + n, static_cast<std::size_t>(d.count - n));
    }
  } else {
    out += '0';
    out += mark;
    out.append(static_cast<std::size_t>(-n), '0');
    out.append(d.digits, static_cast<std::size_t>(d.count));
  }
  return out;
}

}  // namespace

std::string FormatResult(long double value) {
  const ExtendedFields f = FieldsOf(value);
  if (f.biased_exponent == kExtendedMaxBiasedExponent) {
    if (f.significand == kExtendedIntegerBit) return f.negative ? "-INF" : "INF";
    return "NAN";  // every NaN, and the pseudo-infinities and pseudo-NaNs
  }
  // Zeros and subnormals show as 0 (and so would a pseudo-denormal, though
  // the x87 turns one into a normal number as soon as it loads it).
  if (f.biased_exponent == 0) return "0";
  // An unnormal (integer bit clear) is no number to the x87: it refuses it
  // as an operand, as it does a NaN.
  if ((f.significand & kExtendedIntegerBit) == 0) return "NAN";

  return Layout(f.negative, RoundedDecimal(std::fabs(value), f.biased_exponent), DecimalMark());
}

}  // namespace tolvex
