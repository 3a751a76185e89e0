#pragma once

// The logarithm and the angle the winding's closed forms take, many times
// per point. On the x87 backend they come from the unit's own instructions
// (through the C library's long double functions): a few tens of
// nanoseconds, within an ulp or two, against a microsecond or more for the
// correctly rounded MPFR ones. The winding's figures are quadrature results
// good to about 1e-10 of the field, so the last bit of each logarithm is of
// no consequence there, while the time is the difference between a map in a
// fraction of a second and one in several seconds. The MPFR backend keeps
// the correctly rounded functions, the same on every processor.

#include <cmath>

#include "extended.h"

namespace tolvex::winding {

inline Ext Log(Ext a) {
#if TOLVEX_ARITHMETIC_MPFR
  return Ln(a);
#else
  if (!(a > 0)) return Ln(a);  // the faults as the arithmetic reports them
  return Ext(std::log(a.value()));
#endif
}

inline Ext ArcTangent(Ext a) {
#if TOLVEX_ARITHMETIC_MPFR
  return ArcTan(a);
#else
  return Ext(std::atan(a.value()));
#endif
}

// pi to the nearest extended value: the geometry's angle, not the held
// constant of the thin-turn figures.
inline constexpr long double PI = 0xC90FDAA22168C235p-62L;

// The argument of re + i*im in (-pi, pi]; zero for zero.
inline Ext Argument(Ext im, Ext re) {
  if (re == 0 && im == 0) return 0;
  if (Abs(im) <= Abs(re)) {
    const Ext angle = ArcTangent(im / re);
    if (re > 0) return angle;
    return im < 0 ? angle - Ext(PI) : angle + Ext(PI);
  }
  const Ext rightAngle = Ext(PI) / 2;
  const Ext rest = ArcTangent(re / im);
  return im > 0 ? rightAngle - rest : -rightAngle - rest;
}

}  // namespace tolvex::winding
