#include "mpfr_extended.h"

namespace tolvex {

namespace {

// A significand with biased exponent b counts units of 2^(b - 16383 - 63);
// subnormals (b = 0) count the units of the least normals (b = 1).
constexpr long kLastPlaceExponent = -16383 - 63;

}  // namespace

void SetExtended(mpfr_ptr x, long double v, const ExtendedFields& f) {
  if (!HoldsExtendedValue(v)) [[unlikely]] {
    mpfr_subnormalize(x, mpfr_set_ld(x, v, MPFR_RNDN), MPFR_RNDN);
    return;
  }
  const int sign = f.negative ? -1 : 1;
  if (f.biased_exponent == kExtendedMaxBiasedExponent) {
    mpfr_set_inf(x, sign);
  } else if (f.significand == 0) {
    mpfr_set_zero(x, sign);
  } else {
    const long shift = f.biased_exponent == 0 ? 1 : static_cast<long>(f.biased_exponent);
    mpfr_set_uj_2exp(x, f.significand, shift + kLastPlaceExponent, MPFR_RNDN);  // exact
    if (f.negative) mpfr_neg(x, x, MPFR_RNDN);
  }
}

}  // namespace tolvex
