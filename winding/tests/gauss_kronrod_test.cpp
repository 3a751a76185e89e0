// The panel quadrature: the digits of its nodes and weights, its breaks
// and its halving towards a singularity.
#include "gauss_kronrod.h"

#include <gtest/gtest.h>

#include <cmath>

#include "extended_limits.h"

namespace tolvex::winding {
namespace {

constexpr QuadratureRule kOnePanel{1e30L, 0.5L};  // every first panel accepted

bool WithinUlps(Ext got, long double expected, int ulps) {
  return std::fabs(got.value() - expected) <= ulps * test::kExtendedEpsilon * std::fabs(expected);
}

// The 7-point Kronrod rule integrates every polynomial up to degree 11
// exactly: a wrong digit in any node or weight shows far above the ulps.
TEST(GaussKronrod, ExactToDegreeEleven) {
  const auto powers = [](Ext s) {
    Ext s2 = s * s, s5 = s2 * s2 * s;
    return Vector3{s5 * s5 * s, s5 * s5, s * s2};
  };
  const Vector3 sum = IntegrateOnPanels(powers, 0, 1, {}, kOnePanel);
  EXPECT_TRUE(WithinUlps(sum.x, 1.0L / 12, 8)) << sum.x.value();
  EXPECT_TRUE(WithinUlps(sum.y, 1.0L / 11, 8)) << sum.y.value();
  EXPECT_TRUE(WithinUlps(sum.z, 1.0L / 4, 8)) << sum.z.value();
}

// A jump at a break costs nothing: the panels end there.
TEST(GaussKronrod, PanelsEndAtTheBreaks) {
  const auto step = [](Ext s) {
    const Ext v = s < Ext(0.3L) ? Ext(0) : Ext(1);
    return Vector3{v, s < Ext(0.7L) ? Ext(2) : Ext(0), 1};
  };
  const Vector3 sum = IntegrateOnPanels(step, 0, 1, {0.7L, 0.3L, 1.5L}, kOnePanel);
  EXPECT_TRUE(WithinUlps(sum.x, 0.7L, 8)) << sum.x.value();
  EXPECT_TRUE(WithinUlps(sum.y, 1.4L, 8)) << sum.y.value();
}

// A root singularity at the end is reached by halving.
TEST(GaussKronrod, HalvesTowardsASingularity) {
  const auto root = [](Ext s) { return Vector3{Sqrt(s), 0, 0}; };
  const Vector3 sum = IntegrateOnPanels(root, 0, 1, {}, {1e-12L, 0x1p-50L});
  EXPECT_NEAR(static_cast<double>(sum.x.value()), 2.0 / 3, 1e-11);
  const Vector3 coarse = IntegrateOnPanels(root, 0, 1, {}, kOnePanel);
  EXPECT_GT(std::fabs(static_cast<double>(coarse.x.value()) - 2.0 / 3), 1e-6);
}

}  // namespace
}  // namespace tolvex::winding
