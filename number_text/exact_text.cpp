#include "exact_text.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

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

// The decimal digits of a value cut (not rounded) after kCutDigits, from
// which its correct rounding to any length up to kMostDigits follows: the
// digits past the length decide, and only when they are 5 and then zeros
// must it be known whether anything comes after the cut. One conversion
// serves every length tried, where a conversion per length took most of
// the time.
class DecimalDigits {
 public:
  explicit DecimalDigits(mpfr_ptr x);
  // x to nearest `digits` significant digits, ties to an even last digit,
  // as "-d.ddde-7" with no trailing zeros.
  std::string Rounded(int digits) const;

 private:
  static constexpr int kCutDigits = kMostDigits + 4;
  static std::string Digits(mpfr_ptr x, mpfr_rnd_t direction, long& exponent);
  bool RoundsUp(std::string_view kept, std::string_view rest) const;

  mpfr_ptr x_;
  bool negative_;
  long exponent_ = 0;
  std::string cut_;  // of |x| = 0.ddd * 10^exponent_
};

std::string DecimalDigits::Digits(mpfr_ptr x, mpfr_rnd_t direction, long& exponent) {
  mpfr_exp_t e = 0;
  const std::unique_ptr<char, MpfrFree> text(
      mpfr_get_str(nullptr, &e, 10, kCutDigits, x, direction));
  exponent = static_cast<long>(e);
  const std::string digits(text.get());
  return digits.front() == '-' ? digits.substr(1) : digits;
}

DecimalDigits::DecimalDigits(mpfr_ptr x) : x_(x), negative_(mpfr_signbit(x) != 0) {
  cut_ = Digits(x, MPFR_RNDZ, exponent_);
}

bool DecimalDigits::RoundsUp(std::string_view kept, std::string_view rest) const {
  if (rest.front() != '5') return rest.front() > '5';
  if (rest.find_first_not_of('0', 1) != std::string_view::npos) return true;
  long exponent = 0;
  const bool cut_is_all = Digits(x_, MPFR_RNDA, exponent) == cut_ && exponent == exponent_;
  if (!cut_is_all) return true;
  return (kept.back() - '0') % 2 == 1;
}

std::string DecimalDigits::Rounded(int digits) const {
  const auto length = static_cast<std::size_t>(digits);
  std::string kept = cut_.substr(0, length);
  long exponent = exponent_;
  if (RoundsUp(kept, std::string_view(cut_).substr(length))) {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');  // 99.9 became 100.0
      kept.pop_back();
      ++exponent;
    } else {
      ++kept[i - 1];
    }
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  std::string decimal = negative_ ? "-" : "";
  decimal += kept.front();
  if (kept.size() > 1) decimal += "." + kept.substr(1);
  return decimal + "e" + std::to_string(exponent - 1);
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

int FewestDigits(mpfr_ptr x, const DecimalDigits& decimal, const ExtendedFields& f) {
  Number back;
  const auto reads_back = [&](int digits) {
    return ReadsBackAs(decimal.Rounded(digits), x, back.get());
  };
  if (!NeighboursEquallyFar(f)) {
    int digits = 1;
    while (digits < kMostDigits && !reads_back(digits)) ++digits;
    return digits;
  }
  // Most values need 19 to 21 digits: the first two tries look there, then
  // the bisection takes over.
  int low = 1;
  int high = kMostDigits;  // always reads back
  for (int tries = 0; low < high; ++tries) {
    const int middle = tries == 0   ? high - 2
                       : tries == 1 ? std::max(low, high - 1)
                                    : (low + high) / 2;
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
  const DecimalDigits decimal(x.get());
  return decimal.Rounded(FewestDigits(x.get(), decimal, f));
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
