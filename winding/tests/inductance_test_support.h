#pragma once

// The windings of the inductance tests, and how they compare figures.

#include <cmath>

#include "coil_model.h"
#include "constants.h"
#include "extended.h"

namespace tolvex::test {

struct Winding {
  const char* name;
  long double a1, a2, b2, H;
};

// The bare geometry of a winding, with the derived b1 as the calculation
// forms it, and N turns.
inline CoilModel Coil(const Winding& w, long double N = 1) {
  CoilModel m;
  m.a1 = w.a1;
  m.a2 = w.a2;
  m.b2 = w.b2;
  m.H = w.H;
  m.b1 = ((Ext(w.b2) - Ext(w.a2)) + Ext(w.a1)).value();
  m.N = N;
  return m;
}

// |value / reference - 1|, for comparing figures of any size.
inline double RelativeError(long double value, long double reference) {
  return static_cast<double>(std::fabs(value / reference - 1));
}

inline long double Mu0Over4Pi() { return (Ext(MU0) / Ext(FOUR_PI_APPROX)).value(); }

}  // namespace tolvex::test
