#pragma once

// `0.99_ext`: a decimal written in a test, as the extended value nearest to
// it, on every processor.
//
// A plain `0.99L` is rounded to the compiler's long double: the extended
// format itself on x86, but 113 bits where long double is binary128 (arm64),
// which is no extended value at all, so inputs written that way would give
// other figures there. The literal below takes the compiler's reading and
// rounds it to the 64-bit significand, ties to even. That is a second
// rounding on binary128, which could differ from the direct one only for a
// decimal within 2^-113 of a halfway point between two extended values; a
// test input that did would fail its last-bit checks on arm64, not pass
// unnoticed.

#include <bit>
#include <cfloat>
#include <cstdint>

namespace tolvex::test {

// std::bit_cast, or the compiler's built-in under it where the standard
// library lags behind the compiler (Emscripten 3.1's libc++).
template <typename To, typename From>
constexpr To BitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

#if LDBL_MANT_DIG == 64

consteval long double operator""_ext(long double v) { return v; }

#elif LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384

consteval long double operator""_ext(long double v) {
  // Little-endian binary128. Both formats share the exponent range and the
  // least normal number, so the last place of an extended value, normal or
  // subnormal, is always bit 49 of binary128's 112-bit fraction: rounding
  // the encoding there as an integer rounds the value, a carry into the
  // exponent included.
  struct Halves {
    std::uint64_t low, high;
  };
  constexpr unsigned kDropped = 113 - 64;
  constexpr std::uint64_t kLastPlace = std::uint64_t{1} << kDropped;
  constexpr std::uint64_t kHalf = kLastPlace >> 1;
  Halves h = BitCast<Halves>(v);
  const std::uint64_t rest = h.low & (kLastPlace - 1);
  h.low -= rest;
  const bool odd = (h.low & kLastPlace) != 0;
  if (rest > kHalf || (rest == kHalf && odd)) {
    h.low += kLastPlace;
    if (h.low == 0) ++h.high;
  }
  return BitCast<long double>(h);
}

#else
#error "long double must be the x87 extended format or IEEE binary128"
#endif

}  // namespace tolvex::test
