#include "inductance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arithmetic_mode.h"
#include "coil.h"
#include "constants.h"
#include "default_coil.h"
#include "errors.h"
#include "extended_literal.h"
#include "inductance_gauss_legendre.h"
#include "inductance_reference.h"

namespace tolvex {
namespace {

using test::operator""_ext;
using test::Big;

struct Winding {
  const char* name;
  long double a1, a2, b2, H;
};

// The bare geometry of a winding, with the derived b1 as the calculation
// forms it, and N turns.
CoilModel Coil(const Winding& w, long double N = 1) {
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
double RelativeError(long double value, long double reference) {
  return static_cast<double>(std::fabs(value / reference - 1));
}

long double Mu0Over4Pi() { return (Ext(MU0) / Ext(FOUR_PI_APPROX)).value(); }

class InductanceTest : public ::testing::Test {
 protected:
  void SetUp() override { SetArithmeticMode(); }
};

// The table of the quadrature: the 16-point rule integrates every power up
// to x^31 over [0, 1] exactly, up to the rounding of nodes and weights.
TEST(InductanceQuadratureTest, GaussLegendreRuleIsExactUpToDegree31) {
  for (int k = 0; k <= 31; ++k) {
    long double sum = 0;
    for (const GaussLegendreNode& node : kGaussLegendre16)
      sum += node.weight * std::pow(node.x, static_cast<long double>(k));
    EXPECT_LT(RelativeError(sum, 1.0L / (k + 1)), 1e-17) << "x^" << k;
  }
}

// The compact coil, the reference's costliest case kept in the default run;
// more shapes are checked in the slow sweep.
TEST_F(InductanceTest, AgreesWithTheSectionAveragedFilamentPairs) {
  const Winding compact{"compact", 0.04_ext, 0.06_ext, 0.04_ext, 0.03_ext};
  const CoilModel m = Coil(compact);
  const long double t = (m.a2 - m.a1) / 2;
  const long double reference =
      Mu0Over4Pi() * test::PairAverage(m.a1, m.b1, t, m.H, 16, 12).ToLongDouble();
  EXPECT_LT(RelativeError(CalcWindingInductance(m), reference), 1e-8);
}

// Shrunk to a thin section, the winding is a rectangular loop whose
// self-inductance is the mutual inductance of two copies of its mean turn
// set the section's geometric mean distance apart (Maxwell's GMD): Grover's
// closed form for coaxial rectangles at that distance.
long double RectangleGmd(long double t, long double h) {
  const long double q = t / h;
  const long double lnG = std::log(std::hypot(t, h)) - std::log1p(1 / (q * q)) * q * q / 12 -
                          std::log1p(q * q) / (12 * q * q) + 2 * q * std::atan(1 / q) / 3 +
                          2 * std::atan(q) / (3 * q) - 25.0L / 12;
  return std::exp(lnG);
}

TEST_F(InductanceTest, ThinWindingIsTheLoopWithTheSectionsGeometricMeanDistance) {
  struct Case {
    long double t, H;
    double tolerance;
  };
  for (const Case& c :
       {Case{1e-3L, 2e-3L, 2e-4}, Case{1e-4L, 1e-4L, 2e-5}, Case{1e-4L, 1e-5L, 2e-5}}) {
    const long double a = 0.2L, b = 0.1L;  // the mean turn
    const Winding w{"thin", a - 2 * c.t / 2, a + c.t, b + c.t, c.H};
    const CoilModel m = Coil(w);
    const long double g = RectangleGmd(c.t, c.H);
    const Big loop = test::CoaxialRectangles(Big::Of(a / 2), Big::Of(b / 2), Big::Of(a / 2),
                                             Big::Of(b / 2), Big::Of(g));
    const long double expected = Mu0Over4Pi() * loop.ToLongDouble();
    EXPECT_LT(RelativeError(CalcWindingInductance(m), expected), c.tolerance)
        << c.t << " x " << c.H;
  }
}

TEST_F(InductanceTest, GrowsWithTheSquareOfTheTurnsAndWithTheSize) {
  const Winding base{"base", 0.04_ext, 0.06_ext, 0.05_ext, 0.02_ext};
  const long double L1 = CalcWindingInductance(Coil(base, 1));
  EXPECT_LT(RelativeError(CalcWindingInductance(Coil(base, 300)), (L1 * 300 * 300)), 1e-15);
  const Winding doubled{"doubled", 2 * base.a1, 2 * base.a2, 2 * base.b2, 2 * base.H};
  EXPECT_LT(RelativeError(CalcWindingInductance(Coil(doubled)), (2 * L1)), 1e-15);
  // The axes play the same part: swapping the two walls changes nothing.
  const Winding turned{"turned", base.a1 + (base.b2 - base.a2), base.b2, base.a2, base.H};
  EXPECT_LT(RelativeError(CalcWindingInductance(Coil(turned)), L1), 1e-12);
}

TEST_F(InductanceTest, TimeConstantAndEnergyFollowTheWorkingPoint) {
  CoilModel m = test::DefaultInputs();
  ComputeCoil(m, SourceKind::VoltageSource);
  const InductanceFigures f = CalcInductanceFigures(m);
  const Big L = Big::Of(f.L);
  EXPECT_EQ(f.L, CalcWindingInductance(m));
  EXPECT_LT(RelativeError(f.tau, (L / Big::Of(m.R)).ToLongDouble()), 1e-18);
  const Big I = Big::Of(m.I);
  EXPECT_LT(RelativeError(f.W, (L * I * I / Big(2)).ToLongDouble()), 1e-18);
}

TEST_F(InductanceTest, AWindingWithoutASectionIsAnArithmeticError) {
  const Winding flat{"flat", 0.04_ext, 0.06_ext, 0.04_ext, 0};
  EXPECT_THROW(CalcWindingInductance(Coil(flat)), Error);
  const Winding wall{"no wall", 0.05_ext, 0.05_ext, 0.04_ext, 0.01_ext};
  EXPECT_THROW(CalcWindingInductance(Coil(wall)), Error);
}

}  // namespace
}  // namespace tolvex
