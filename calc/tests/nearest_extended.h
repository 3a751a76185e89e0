#pragma once

// The extended value nearest to a decimal text, read by MPFR at 64 bits in
// the 80-bit exponent range: the reference for every held constant, on any
// processor. (The C library's strtold reads to the platform's long double,
// which is the extended format only on x86.)
//
// The format's exponent range is written out here rather than taken from
// mpfr_extended.h on purpose: the reference must not move with the code it
// checks, or a wrong bound there would shift both sides alike and no
// subnormal or overflow case would show it.

#include <cstdint>
// <cstdint> first: it makes MPFR declare its uintmax_t functions.
#include <mpfr.h>

#include <string>

namespace tolvex::test {

inline long double NearestExtended(const std::string& decimal) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
  mpfr_t x;
  mpfr_init2(x, 64);
  const int ternary = mpfr_strtofr(x, decimal.c_str(), nullptr, 10, MPFR_RNDN);
  mpfr_subnormalize(x, ternary, MPFR_RNDN);
  const long double v = mpfr_get_ld(x, MPFR_RNDN);
  mpfr_clear(x);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return v;
}

}  // namespace tolvex::test
