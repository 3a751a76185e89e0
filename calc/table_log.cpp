#include "table_log.h"

#include <array>
#include <cstdint>
// <cstdint> first: it makes MPFR declare its uintmax_t functions.
#include <mpfr.h>

#include "extended_format.h"
#include "wide_integer.h"

namespace tolvex {

namespace {

// Fixed-point numbers: the series and the table with 126 fraction bits
// (values below 2 in magnitude), the sum with the exponent's multiple of
// ln 2 with 110 (below 2^17: |ln a| < 11400).
constexpr int kFine = 126;
constexpr int kCoarse = 110;

// The table's index takes the 7 bits after the leading one; its factor
// c = C / 2^10 is about 1 / (the middle of that interval), so that
// r = m c - 1 is exact and |r| < 2^-7 for m in [1, 2).
constexpr int kIndexBits = 7;
constexpr int kFactorBits = 10;
constexpr int kEntries = 1 << kIndexBits;
// The series of ln(1 + r) to r^18: what it leaves is below 2^-130.
constexpr int kTerms = 18;

constexpr std::uint64_t Factor(int i) {
  // round(2^10 / (1 + (i + 1/2) / 128)) = round(2^18 / (257 + 2 i))
  const std::uint64_t d = 257 + 2 * static_cast<std::uint64_t>(i);
  return ((std::uint64_t{1} << 19) + d) / (2 * d);
}

struct Tables {
  std::array<Int128, kEntries> minusLogFactor{};  // -ln(c), 126 fraction bits
  std::array<Int128, kTerms + 1> reciprocal{};    // 1 / k, 126 fraction bits, floored
  Int128 ln2 = 0;                                 // 110 fraction bits, to nearest
};

// v * 2^bits to the nearest integer, v >= 0 below 2^(127 - bits), from an
// MPFR number of ample precision.
Int128 FixedOf(mpfr_t v, int bits) {
  mpfr_t scaled, high;
  mpfr_inits2(256, scaled, high, static_cast<mpfr_ptr>(nullptr));
  mpfr_mul_2si(scaled, v, bits, MPFR_RNDN);
  mpfr_rint(scaled, scaled, MPFR_RNDN);
  mpfr_div_2si(high, scaled, 64, MPFR_RNDN);
  const std::uint64_t top = mpfr_get_uj(high, MPFR_RNDZ);
  mpfr_set_uj_2exp(high, top, 64, MPFR_RNDN);
  mpfr_sub(scaled, scaled, high, MPFR_RNDN);  // exact
  const std::uint64_t bottom = mpfr_get_uj(scaled, MPFR_RNDN);
  mpfr_clears(scaled, high, static_cast<mpfr_ptr>(nullptr));
  return static_cast<Int128>((static_cast<Uint128>(top) << 64) | bottom);
}

// Computed once, in MPFR at 256 bits, within MPFR's default exponent range.
Tables MakeTables() {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  Tables t;
  mpfr_t ln2, tenLn2, v;
  mpfr_inits2(256, ln2, tenLn2, v, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_log2(ln2, MPFR_RNDN);
  mpfr_mul_ui(tenLn2, ln2, kFactorBits, MPFR_RNDN);
  for (int i = 0; i < kEntries; ++i) {
    // -ln(C / 2^10) = 10 ln 2 - ln C
    mpfr_log_ui(v, static_cast<unsigned long>(Factor(i)), MPFR_RNDN);
    mpfr_sub(v, tenLn2, v, MPFR_RNDN);
    t.minusLogFactor[static_cast<std::size_t>(i)] = FixedOf(v, kFine);
  }
  t.ln2 = FixedOf(ln2, kCoarse);
  mpfr_clears(ln2, tenLn2, v, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  for (int k = 1; k <= kTerms; ++k)
    t.reciprocal[static_cast<std::size_t>(k)] = static_cast<Int128>((Uint128{1} << kFine) / k);
  return t;
}

const Tables& TheTables() {
  static const Tables tables = MakeTables();
  return tables;
}

// a * b / 2^126 for |a|, |b| < 2^127, the magnitude truncated: off by less
// than one unit.
Int128 MulFine(Int128 a, Int128 b) {
  const bool negative = (a < 0) != (b < 0);
  const Uint128 x = a < 0 ? -static_cast<Uint128>(a) : static_cast<Uint128>(a);
  const Uint128 y = b < 0 ? -static_cast<Uint128>(b) : static_cast<Uint128>(b);
  const auto x0 = static_cast<std::uint64_t>(x);
  const auto x1 = static_cast<std::uint64_t>(x >> 64);
  const auto y0 = static_cast<std::uint64_t>(y);
  const auto y1 = static_cast<std::uint64_t>(y >> 64);
  const Uint128 p00 = static_cast<Uint128>(x0) * y0;
  const Uint128 p01 = static_cast<Uint128>(x0) * y1;
  const Uint128 p10 = static_cast<Uint128>(x1) * y0;
  const Uint128 p11 = static_cast<Uint128>(x1) * y1;
  const Uint128 middle =
      (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  const Uint128 low = (middle << 64) | static_cast<std::uint64_t>(p00);
  const Uint128 high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
  const Uint128 product = (high << (128 - kFine)) | (low >> kFine);
  return negative ? -static_cast<Int128>(product) : static_cast<Int128>(product);
}

// A fixed-point number with 110 fraction bits rounded to the nearest
// extended value, ties to even; nothing for zero.
std::optional<ExtendedFields> Rounded(Int128 y) {
  if (y == 0) return std::nullopt;
  ExtendedFields f;
  f.negative = y < 0;
  const Uint128 v = f.negative ? -static_cast<Uint128>(y) : static_cast<Uint128>(y);
  int top = HighestBit(v);
  std::uint64_t q = 0;
  if (top <= 63) {
    q = static_cast<std::uint64_t>(v << (63 - top));
  } else {
    const int dropped = top - 63;
    q = static_cast<std::uint64_t>(v >> dropped);
    const Uint128 rest = v & ((Uint128{1} << dropped) - 1);
    const Uint128 half = Uint128{1} << (dropped - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) {
      ++q;
      if (q == 0) {
        q = kExtendedIntegerBit;
        ++top;
      }
    }
  }
  // v = q * 2^(top - 63) units of 2^-110.
  f.biased_exponent =
      static_cast<unsigned>(top - kCoarse + static_cast<int>(kExtendedExponentBias));
  f.significand = q;
  return f;
}

}  // namespace

std::optional<long double> TableLog(long double a) {
  const ExtendedFields f = FieldsOf(a);
  if (f.negative || f.significand == 0 || f.biased_exponent == kExtendedMaxBiasedExponent ||
      !HoldsExtendedValue(a))
    return std::nullopt;
  // a = m * 2^e with m = significand / 2^63 in [1, 2).
  std::uint64_t significand = f.significand;
  const int shift = __builtin_clzll(significand);
  significand <<= shift;
  const long e = static_cast<long>(f.biased_exponent == 0 ? 1 : f.biased_exponent) -
                 static_cast<long>(kExtendedExponentBias) - shift;
  const Tables& t = TheTables();
  const int i = static_cast<int>((significand >> (63 - kIndexBits)) & (kEntries - 1));
  // r = m c - 1 = (significand C - 2^73) / 2^73, exact at 126 fraction bits.
  const Uint128 product = static_cast<Uint128>(significand) * Factor(i);
  // (In unsigned integers: a negative r wraps and comes back as itself.)
  const Int128 r = static_cast<Int128>((product - (Uint128{1} << (63 + kFactorBits)))
                                       << (kFine - 63 - kFactorBits));
  // ln(1 + r) = r (1 - r/2 + r^2/3 - ...), by Horner: each step is off by
  // under two units and shrinks what came before by |r| < 2^-7, so the
  // sum is off by under 2.1 units, the product with r by under 1.1.
  Int128 q = t.reciprocal[kTerms];
  for (int k = kTerms - 1; k >= 1; --k)
    q = t.reciprocal[static_cast<std::size_t>(k)] - MulFine(r, q);
  // ln m within 2 units, with the table's half unit: under 3 units of 2^-126.
  const Int128 lnM = MulFine(r, q) + t.minusLogFactor[static_cast<std::size_t>(i)];
  // ln a = e ln 2 + ln m at 110 fraction bits: ln 2 off by half a unit
  // there, ln m by under one once floored to them.
  const Int128 y = static_cast<Int128>(e) * t.ln2 + (lnM >> (kFine - kCoarse));
  const Int128 error = 2 + (e < 0 ? -e : e);
  const std::optional<ExtendedFields> low = Rounded(y - error);
  const std::optional<ExtendedFields> high = Rounded(y + error);
  if (!low || !high || !(*low == *high)) return std::nullopt;
  return FromFields(*low);
}

}  // namespace tolvex
