#pragma once

// The fields of an 80-bit extended value (sign, 15-bit biased exponent,
// 64-bit significand with its integer bit), read from and written to a
// long double of either layout this program builds with: the x87 format
// itself, or IEEE binary128, whose 15-bit exponent and 113-bit significand
// hold every extended value exactly, subnormals included. Code that must
// tell the special encodings apart, or build a value bit by bit, goes
// through here instead of the bytes of a long double.

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace tolvex {

struct ExtendedFields {
  bool negative = false;
  unsigned biased_exponent = 0;   // 15 bits, bias 16383; 0x7FFF for infinities and NaNs
  std::uint64_t significand = 0;  // the explicit integer bit on top
  friend bool operator==(const ExtendedFields&, const ExtendedFields&) = default;
};

inline constexpr unsigned kExtendedExponentBias = 16383;
inline constexpr unsigned kExtendedMaxBiasedExponent = 0x7FFF;
inline constexpr std::uint64_t kExtendedIntegerBit = std::uint64_t{1} << 63;

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

// Little-endian x87 layout: 8 bytes of significand, then sign and exponent;
// the bytes after those are padding.
inline ExtendedFields FieldsOf(long double v) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &v, sizeof bytes);
  ExtendedFields f;
  std::memcpy(&f.significand, bytes, sizeof f.significand);
  const unsigned top = static_cast<unsigned>(bytes[8]) | static_cast<unsigned>(bytes[9]) << 8;
  f.negative = (top & 0x8000u) != 0;
  f.biased_exponent = top & kExtendedMaxBiasedExponent;
  return f;
}

// Every x87 long double is an extended value.
inline bool HoldsExtendedValue(long double) { return true; }

inline long double FromFields(const ExtendedFields& f) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &f.significand, sizeof f.significand);
  const unsigned top =
      (f.biased_exponent & kExtendedMaxBiasedExponent) | (f.negative ? 0x8000u : 0u);
  bytes[8] = static_cast<unsigned char>(top & 0xFFu);
  bytes[9] = static_cast<unsigned char>(top >> 8);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

#elif LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384

// Little-endian binary128: the low 64 bits of the fraction, then 48 more,
// the exponent (same bias) and the sign. Its least normal number is the
// extended one, so an extended subnormal is a binary128 subnormal with the
// same significand bits shifted up by 49, and a normal one drops its
// integer bit into the implicit one.
namespace detail {
inline constexpr unsigned kFractionShift = 49;  // 112 - 63
inline constexpr std::uint64_t kHighFractionMask = (std::uint64_t{1} << 48) - 1;
}  // namespace detail

inline ExtendedFields FieldsOf(long double v) {
  std::uint64_t half[2];
  std::memcpy(half, &v, sizeof half);
  ExtendedFields f;
  f.negative = (half[1] >> 63) != 0;
  f.biased_exponent = static_cast<unsigned>(half[1] >> 48) & kExtendedMaxBiasedExponent;
  const std::uint64_t fraction = (half[1] & detail::kHighFractionMask)
                                     << (64 - detail::kFractionShift) |
                                 half[0] >> detail::kFractionShift;
  f.significand = (f.biased_exponent != 0 ? kExtendedIntegerBit : 0) | fraction;
  // A NaN whose payload lies only in the dropped bits stays a NaN.
  if (f.biased_exponent == kExtendedMaxBiasedExponent && fraction == 0 &&
      ((half[1] & detail::kHighFractionMask) | half[0]) != 0)
    f.significand |= 1;
  return f;
}

// Whether v is an extended value (or an infinity or NaN), so that FieldsOf
// loses nothing: none of the 49 fraction bits below the extended ones set.
// Decimal literals in the source are rounded to 113 bits and mostly are not.
inline bool HoldsExtendedValue(long double v) {
  std::uint64_t half[2];
  std::memcpy(half, &v, sizeof half);
  const bool special = ((half[1] >> 48) & kExtendedMaxBiasedExponent) == kExtendedMaxBiasedExponent;
  return special || (half[0] & ((std::uint64_t{1} << detail::kFractionShift) - 1)) == 0;
}

inline long double FromFields(const ExtendedFields& f) {
  unsigned exponent = f.biased_exponent & kExtendedMaxBiasedExponent;
  std::uint64_t fraction = f.significand & ~kExtendedIntegerBit;
  const bool integerBit = (f.significand & kExtendedIntegerBit) != 0;
  if (exponent == 0 && integerBit) {
    exponent = 1;  // a pseudo-denormal means the same as the least normals
  } else if (exponent != 0 && !integerBit) {
    // Unnormals, pseudo-infinities and pseudo-NaNs are no numbers to the
    // x87; binary128 has no such encodings, so they become a NaN.
    exponent = kExtendedMaxBiasedExponent;
    fraction = std::uint64_t{1} << 62;
  }
  std::uint64_t half[2];
  half[0] = fraction << detail::kFractionShift;
  half[1] = (f.negative ? std::uint64_t{1} << 63 : 0) | std::uint64_t{exponent} << 48 |
            fraction >> (64 - detail::kFractionShift);
  long double v;
  std::memcpy(&v, half, sizeof v);
  return v;
}

#else
#error "long double must be the x87 extended format or IEEE binary128"
#endif

}  // namespace tolvex
