// The inductance against the reference on a fine grid, over shapes of
// section and hole: minutes of MPFR, so kept out of the default run.
#include <gtest/gtest.h>

#include "arithmetic_mode.h"
#include "extended_literal.h"
#include "inductance.h"
#include "inductance_reference.h"
#include "inductance_test_support.h"

namespace tolvex {
namespace {

using test::operator""_ext;

TEST(InductanceSweepTest, AgreesWithTheSectionAveragedFilamentPairs) {
  SetArithmeticMode();
  const test::Winding windings[] = {
      {"compact", 0.04_ext, 0.06_ext, 0.04_ext, 0.03_ext},
      {"the window's default", 0.99_ext, 1.01_ext, 1.01_ext, 0.03_ext},
      {"tall section", 0.04_ext, 0.042_ext, 0.04_ext, 0.1_ext},
      {"flat section", 0.04_ext, 0.08_ext, 0.06_ext, 0.002_ext},
      {"small hole", 0.01_ext, 0.05_ext, 0.05_ext, 0.01_ext},
  };
  for (const test::Winding& w : windings) {
    const CoilModel m = test::Coil(w);
    const long double t = (m.a2 - m.a1) / 2;
    const long double reference =
        test::Mu0Over4Pi() * test::PairAverage(m.a1, m.b1, t, m.H, 16, 16).ToLongDouble();
    EXPECT_LT(test::RelativeError(CalcWindingInductance(m), reference), 1e-9) << w.name;
  }
}

}  // namespace
}  // namespace tolvex
