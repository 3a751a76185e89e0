#include "exact_text.h"

#include <cstdio>
#include <memory>

#include "extended_format.h"
#include "mpfr_extended.h"

namespace tolvex {

namespace {

// 64 bits need 21 significant decimal digits to come back in every case.
constexpr int kMostDigits = 21;

class Number {
 public:
  Number() { mpfr_init2(x_, kExtendedPrecision); }
  ~Number() { mpfr_clear(x_); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;
  mpfr_ptr get() { return x_; }

 private:
  mpfr_t x_;
};

struct MpfrFree {
  void operator()(char* text) const { mpfr_free_str(text); }
};

// `x` correctly rounded to `digits` significant digits, as "-d.ddde-7" with
// no trailing zeros.
std::string Decimal(mpfr_ptr x, int digits) {
  mpfr_exp_t exponent = 0;
  const std::unique_ptr<char, MpfrFree> text(
      mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(digits), x, MPFR_RNDN));
  // text: an optional "-" and the digits of 0.ddd * 10^exponent.
  std::string mantissa(text.get());
  const bool negative = mantissa.front() == '-';
  if (negative) mantissa.erase(0, 1);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  std::string decimal = negative ? "-" : "";
  decimal += mantissa.front();
  if (mantissa.size() > 1) decimal += "." + mantissa.substr(1);
  return decimal + "e" + std::to_string(static_cast<long>(exponent) - 1);
}

// Whether `decimal`, read as the format would hold it (subnormals rounded
// to their last place), is `x`.
bool ReadsBackAs(const std::string& decimal, mpfr_ptr x, mpfr_ptr back) {
  const int ternary = mpfr_strtofr(back, decimal.c_str(), nullptr, 10, MPFR_RNDN);
  mpfr_subnormalize(back, ternary, MPFR_RNDN);
  return mpfr_equal_p(back, x) != 0;
}

// Where the neighbours of `f` lie equally far on either side, d + 1 digits
// come at least as near as d digits do (d digits are d + 1 with a 0 more),
// so whether a length reads back grows with the length and a bisection
// finds the fewest. A power of two above the least normal has its lower
// neighbour nearer than its upper one, and gets every length tried in turn.
bool NeighboursEquallyFar(const ExtendedFields& f) {
  return f.significand != kExtendedIntegerBit || f.biased_exponent <= 1;
}

int FewestDigits(mpfr_ptr x, const ExtendedFields& f) {
  Number back;
  const auto reads_back = [&](int digits) {
    return ReadsBackAs(Decimal(x, digits), x, back.get());
  };
  if (!NeighboursEquallyFar(f)) {
    int digits = 1;
    while (digits < kMostDigits && !reads_back(digits)) ++digits;
    return digits;
  }
  int low = 1;
  int high = kMostDigits;  // always reads back
  while (low < high) {
    const int middle = (low + high) / 2;
    if (reads_back(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return high;
}

}  // namespace

std::string ShortestDecimal(long double value) {
  const ExtendedFields f = FieldsOf(value);
  if (f.biased_exponent == kExtendedMaxBiasedExponent) {
    if (f.significand != kExtendedIntegerBit) return "nan";
    return f.negative ? "-inf" : "inf";
  }
  if (f.significand == 0) return f.negative ? "-0" : "0";

  const ExtendedRangeScope range;
  Number x;
  SetExtended(x.get(), value, f);
  return Decimal(x.get(), FewestDigits(x.get(), f));
}

std::string HexFloat(long double value) {
  const ExtendedFields f = FieldsOf(value);
  const std::string sign = f.negative ? "-" : "";
  if (f.biased_exponent == kExtendedMaxBiasedExponent) {
    if (f.significand != kExtendedIntegerBit) return "nan";
    return sign + "inf";
  }
  if (f.significand == 0) return sign + "0x0p+0";
  // value = significand * 2^(exponent - 63), brought to 1.xxx * 2^exponent.
  std::uint64_t significand = f.significand;
  long exponent = (f.biased_exponent == 0 ? 1 : static_cast<long>(f.biased_exponent)) -
                  static_cast<long>(kExtendedExponentBias);
  while ((significand & kExtendedIntegerBit) == 0) {
    significand <<= 1;
    --exponent;
  }
  // The 63 bits after the leading 1, with one 0 bit appended: 16 hex digits.
  std::uint64_t fraction = significand << 1;
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(fraction));
  std::string hex(digits);
  while (!hex.empty() && hex.back() == '0') hex.pop_back();
  std::string text = sign + "0x1";
  if (!hex.empty()) text += "." + hex;
  text += "p" + std::string(exponent >= 0 ? "+" : "") + std::to_string(exponent);
  return text;
}

}  // namespace tolvex
