#include "integer_root.h"

#include "extended_format.h"
#include "wide_integer.h"

namespace tolvex {

namespace {

// The integer root of n and what it leaves, n - root^2, digit by digit.
struct Root {
  std::uint64_t root;
  Uint128 remainder;
};

Root IntegerRootOf(Uint128 n) {
  Uint128 remainder = 0;
  Uint128 root = 0;
  for (int i = 0; i < 64; ++i) {
    remainder = (remainder << 2) | (n >> 126);
    n <<= 2;
    root <<= 1;
    const Uint128 trial = (root << 1) | 1;
    if (remainder >= trial) {
      remainder -= trial;
      root |= 1;
    }
  }
  return {static_cast<std::uint64_t>(root), remainder};
}

}  // namespace

long double IntegerRoot(long double a) {
  const ExtendedFields f = FieldsOf(a);
  // a = significand * 2^k with the significand's top bit set; subnormals
  // count units of the least normals' exponent.
  std::uint64_t significand = f.significand;
  long k = static_cast<long>(f.biased_exponent == 0 ? 1 : f.biased_exponent) -
           static_cast<long>(kExtendedExponentBias) - 63;
  const int shift = __builtin_clzll(significand);
  significand <<= shift;
  k -= shift;
  // A radicand of 127 or 128 bits and an even exponent left over: its root
  // has exactly 64 bits.
  const int spread = (k % 2 == 0) ? 64 : 63;
  const Root r = IntegerRootOf(static_cast<Uint128>(significand) << spread);
  long half = (k - spread) / 2;
  std::uint64_t root = r.root;
  // The exact root lies in [root, root + 1); it is nearer root + 1 when
  // n >= (root + 1/2)^2, that is n - root^2 > root for integers. It is
  // never half-way.
  if (r.remainder > root) {
    ++root;
    if (root == 0) {
      root = kExtendedIntegerBit;
      ++half;
    }
  }
  // root * 2^half, a normal number for any positive extended a.
  ExtendedFields out;
  out.biased_exponent = static_cast<unsigned>(half + 63 + static_cast<long>(kExtendedExponentBias));
  out.significand = root;
  return FromFields(out);
}

}  // namespace tolvex
