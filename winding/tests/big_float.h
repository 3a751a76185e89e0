#pragma once

// A 200-bit MPFR number with the few operators the reference needs: the
// reference computes with far more digits than the code under test, so its
// own rounding never shows in a comparison.

#include <utility>

#include "fixed_precision.h"

namespace tolvex::test {

class Big {
 public:
  static constexpr mpfr_prec_t kBits = 200;
  Big() = default;                                             // zero
  Big(long double x) { mpfr_set_ld(v_.get(), x, MPFR_RNDN); }  // NOLINT

  long double ld() const { return mpfr_get_ld(v_.get(), MPFR_RNDN); }

  friend Big operator+(const Big& a, const Big& b) { return Apply(mpfr_add, a, b); }
  friend Big operator-(const Big& a, const Big& b) { return Apply(mpfr_sub, a, b); }
  friend Big operator*(const Big& a, const Big& b) { return Apply(mpfr_mul, a, b); }
  friend Big operator/(const Big& a, const Big& b) { return Apply(mpfr_div, a, b); }
  friend Big operator-(const Big& a) {
    Big r;
    mpfr_neg(r.v_.get(), a.v_.get(), MPFR_RNDN);
    return r;
  }
  Big& operator+=(const Big& b) { return *this = *this + b; }
  friend bool operator<(const Big& a, const Big& b) { return mpfr_less_p(a.v_.get(), b.v_.get()); }
  friend bool operator>(const Big& a, const Big& b) {
    return mpfr_greater_p(a.v_.get(), b.v_.get());
  }

  friend Big sqrt(const Big& a) { return Apply(mpfr_sqrt, a); }
  friend Big atan(const Big& a) { return Apply(mpfr_atan, a); }
  friend Big abs(const Big& a) { return Apply(mpfr_abs, a); }
  static Big Pi() {
    Big r;
    mpfr_const_pi(r.v_.get(), MPFR_RNDN);
    return r;
  }
  // Decimal text read at full precision.
  static Big Read(const char* text) {
    Big r;
    mpfr_set_str(r.v_.get(), text, 10, MPFR_RNDN);
    return r;
  }

 private:
  using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
  using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  static Big Apply(Binary f, const Big& a, const Big& b) {
    Big r;
    f(r.v_.get(), a.v_.get(), b.v_.get(), MPFR_RNDN);
    return r;
  }
  static Big Apply(Unary f, const Big& a) {
    Big r;
    f(r.v_.get(), a.v_.get(), MPFR_RNDN);
    return r;
  }
  FixedPrecision<kBits> v_;
};

}  // namespace tolvex::test
