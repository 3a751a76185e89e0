#pragma once

// An MPFR number of a fixed precision whose digits live in the object
// itself. The references make millions of short-lived temporaries, and
// taking each one's digits from the heap and giving them back cost them
// nearly half of their time; the arithmetic is the same either way.

#include <cstdint>
// <cstdint> first: it makes MPFR declare its uintmax_t functions.
#include <mpfr.h>

#include <climits>
#include <cstddef>

namespace tolvex::test {

template <mpfr_prec_t Bits>
class FixedPrecision {
 public:
  FixedPrecision() {
    mpfr_custom_init(limbs_, Bits);
    mpfr_custom_init_set(v_, MPFR_ZERO_KIND, 0, Bits, limbs_);
  }
  // The copy points at its own digits, never at the other's.
  FixedPrecision(const FixedPrecision& o) : FixedPrecision() { mpfr_set(v_, o.v_, MPFR_RNDN); }
  FixedPrecision& operator=(const FixedPrecision& o) {
    mpfr_set(v_, o.v_, MPFR_RNDN);
    return *this;
  }

  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }

 private:
  static constexpr std::size_t kLimbBits = sizeof(mp_limb_t) * CHAR_BIT;
  mp_limb_t limbs_[(Bits + kLimbBits - 1) / kLimbBits];
  mpfr_t v_;
};

}  // namespace tolvex::test
