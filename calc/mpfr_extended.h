#pragma once

// MPFR set up to hold exactly the values of the 80-bit extended format: the
// one statement of the format in MPFR's terms, for the arithmetic's steps
// and for anything else that computes with extended values through MPFR.

#include <cstdint>
// <cstdint> first: it makes MPFR declare its uintmax_t functions.
#include <mpfr.h>

#include "extended_format.h"

namespace tolvex {

// A number in MPFR is 0.1xxx * 2^e: the format's 64 significand bits, its
// largest finite value just below 2^16384 (e = 16384), and its least
// subnormal 2^-16445 (e = -16444) once mpfr_subnormalize has rounded a
// result to the bits a subnormal keeps.
inline constexpr mpfr_prec_t kExtendedPrecision = 64;
inline constexpr mpfr_exp_t kExtendedMinExponent = -16444;
inline constexpr mpfr_exp_t kExtendedMaxExponent = 16384;

// Sets MPFR's exponent range, which belongs to the calling thread, to the
// format's.
inline void EnterExtendedRange() {
  mpfr_set_emin(kExtendedMinExponent);
  mpfr_set_emax(kExtendedMaxExponent);
}

// The format's exponent range while alive, and the thread's earlier range
// back after, for code that runs beside other users of MPFR.
class ExtendedRangeScope {
 public:
  ExtendedRangeScope() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) { EnterExtendedRange(); }
  ~ExtendedRangeScope() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  ExtendedRangeScope(const ExtendedRangeScope&) = delete;
  ExtendedRangeScope& operator=(const ExtendedRangeScope&) = delete;

 private:
  mpfr_exp_t emin_;
  mpfr_exp_t emax_;
};

// Loads the value with fields `f` into `x`, of kExtendedPrecision bits,
// exactly; `v` is the same value as a long double. No NaN may come here.
// Where long double is wider than the format, a `v` that is no extended
// value (a decimal literal of a test) is loaded as the nearest one.
void SetExtended(mpfr_ptr x, long double v, const ExtendedFields& f);

}  // namespace tolvex
