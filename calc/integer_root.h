#pragma once

// The correctly rounded square root of a positive extended value, taken in
// integer arithmetic: MPFR's own root on 32-bit limbs (WebAssembly, on
// mini-gmp) allocates and divides through mpz at each step, ten times
// slower than this.
namespace tolvex {

// `a` must be a finite extended value above zero; the root has the bits
// MPFR's mpfr_sqrt rounded to 64 bits to nearest gives.
long double IntegerRoot(long double a);

}  // namespace tolvex
