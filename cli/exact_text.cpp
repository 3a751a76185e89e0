#include "exact_text.h"

#include <cstdint>
// <cstdint> first: it makes MPFR declare its uintmax_t functions.
#include <mpfr.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "extended_format.h"

namespace tolvex::cli {

namespace {

// The extended format in MPFR's terms (0.1xxx * 2^e): 64 bits, the largest
// finite value just below 2^16384, the least subnormal 2^-16445.
constexpr mpfr_prec_t kPrecision = 64;
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;
// A significand counts units of 2^(biased exponent - 16383 - 63); a
// subnormal's those of the least normals.
constexpr long kLastPlaceExponent = -16383 - 63;
// 64 bits need 21 significant decimal digits to come back in every case.
constexpr int kMostDigits = 21;

class Number {
 public:
  Number() { mpfr_init2(x_, kPrecision); }
  ~Number() { mpfr_clear(x_); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;
  mpfr_ptr get() { return x_; }

 private:
  mpfr_t x_;
};

// MPFR's exponent range, set to the extended format's while alive.
class ExtendedRange {
 public:
  ExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
  }
  ~ExtendedRange() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  ExtendedRange(const ExtendedRange&) = delete;
  ExtendedRange& operator=(const ExtendedRange&) = delete;

 private:
  mpfr_exp_t emin_, emax_;
};

struct MpfrFree {
  void operator()(char* text) const { mpfr_free_str(text); }
};

}  // namespace

std::string ShortestDecimal(long double value) {
  const ExtendedFields f = FieldsOf(value);
  if (f.biased_exponent == kExtendedMaxBiasedExponent) {
    if (f.significand != kExtendedIntegerBit) return "nan";
    return f.negative ? "-inf" : "inf";
  }
  if (f.significand == 0) return f.negative ? "-0" : "0";

  const ExtendedRange range;
  Number x;
  Number back;
  const long shift = f.biased_exponent == 0 ? 1 : static_cast<long>(f.biased_exponent);
  mpfr_set_uj_2exp(x.get(), f.significand, shift + kLastPlaceExponent, MPFR_RNDN);  // exact
  if (f.negative) mpfr_neg(x.get(), x.get(), MPFR_RNDN);

  for (int digits = 1;; ++digits) {
    mpfr_exp_t exponent = 0;
    const std::unique_ptr<char, MpfrFree> text(
        mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(digits), x.get(), MPFR_RNDN));
    // text: an optional "-" and the digits of 0.ddd * 10^exponent.
    std::string mantissa(text.get());
    const bool negative = mantissa.front() == '-';
    if (negative) mantissa.erase(0, 1);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    std::string decimal = negative ? "-" : "";
    decimal += mantissa.front();
    if (mantissa.size() > 1) decimal += "." + mantissa.substr(1);
    decimal += "e" + std::to_string(static_cast<long>(exponent) - 1);
    if (digits == kMostDigits) return decimal;
    // Read back as the format would hold it, subnormals rounded to their
    // last place.
    const int ternary = mpfr_strtofr(back.get(), decimal.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(back.get(), ternary, MPFR_RNDN);
    if (mpfr_equal_p(back.get(), x.get())) return decimal;
  }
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

}  // namespace tolvex::cli
