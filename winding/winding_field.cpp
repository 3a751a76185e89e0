#include "winding_field.h"

#include <vector>

#include "constants.h"
#include "gauss_kronrod.h"
#include "turn_sheet.h"
#include "winding_far_field.h"
#include "winding_solid.h"

namespace tolvex {

namespace {

using winding::Vector3;

// The depths at which a side's plane passes through the point: there the
// axial part of the height's integral jumps and, at the bottom or top
// plane, the in-plane part has a logarithmic singularity. Panels end there.
std::vector<Ext> OwnDepths(Ext x, Ext y, Ext halfA1, Ext halfB1) {
  return {-y - halfB1, y - halfB1, x - halfA1, -x - halfA1};
}

// The error estimate, the distance to the 3-point Gauss sum, overstates the
// error by orders: held to 3e-6 of the field it leaves about 2e-11 (measured
// against a 200-bit reference in and around the copper), fifty times inside
// the 1e-9 promised, at half the calls that 1e-6 takes. The smallest panel,
// met only on the faces, is where the logarithm's singularity has given all
// it can.
constexpr winding::QuadratureRule kRule{3e-6L, 0x1p-40L};

// The closed form's rounding error stays under a third of the last place
// of the sum of its terms' sizes (measured against the quadrature from the
// copper out to a hundred times its size). Trusted where that sum is at
// most 1e8 times the result, it is good to 2e-12; beyond, from a few sizes
// of the coil away and for sections far thinner than the turn, the
// quadrature is the better way and no longer slow.
constexpr long double kLargestCancellation = 1e8L;
// Beyond this many sizes of the coil the closed form's terms cancel too far
// and the sheets' quadrature loses digits as well (1e-11 of the field at
// three hundred sizes, 1e-9 at two thousand): there the winding is its
// multipoles.
constexpr long double kFarAway = 300;

// The sheets' quadrature: the way where the closed form's terms cancel.
Vector3 QuadratureIntegral(const CoilModel& model, Ext x, Ext y, Ext z) {
  const Ext depth = (Ext(model.a2) - Ext(model.a1)) / 2;
  const Ext halfA1 = Ext(model.a1) / 2;
  const Ext halfB1 = Ext(model.b1) / 2;
  const Ext halfHeight = Ext(model.H) / 2;
  const winding::SheetPoint point{x, y, z - halfHeight, z + halfHeight};
  const auto turnAt = [&](Ext s) { return winding::SheetField(point, halfA1 + s, halfB1 + s); };
  return winding::IntegrateOnPanels(turnAt, 0, depth, OwnDepths(x, y, halfA1, halfB1), kRule);
}

bool FarAway(const winding::WindingSolid& solid, Ext x, Ext y, Ext z) {
  const Ext size = solid.halfA + solid.halfB + solid.depth + solid.halfHeight;
  const Ext reach = Ext(kFarAway) * size;
  return Abs(x) > reach || Abs(y) > reach || Abs(z) > reach;
}

// The integral over the copper of the current's direction crossed with
// (r - r')/|r - r'|^3, in m.
Vector3 CopperIntegral(const CoilModel& model, Ext x, Ext y, Ext z) {
  const winding::WindingSolid solid{Ext(model.a1) / 2, Ext(model.b1) / 2,
                                    (Ext(model.a2) - Ext(model.a1)) / 2, Ext(model.H) / 2};
  if (FarAway(solid, x, y, z)) return winding::FarWindingField(solid, x, y, z);
  const winding::SolidField closed = winding::SolidWindingField(solid, x, y, z);
  if (closed.termSize <= kLargestCancellation * LargestComponent(closed.integral))
    return closed.integral;
  return QuadratureIntegral(model, x, y, z);
}

}  // namespace

FieldComponents WindingField(const CoilModel& model, long double x, long double y, long double z,
                             long double I) {
  const Vector3 integral = CopperIntegral(model, x, y, z);
  // The thin turn's factor, over the section's area for the average.
  const Ext K = ((Ext(MU0) * Ext(model.N)) * Ext(I)) / Ext(FOUR_PI_APPROX);
  const Ext perArea = K / (((Ext(model.a2) - Ext(model.a1)) / 2) * Ext(model.H));
  return {(perArea * integral.x).value(), (perArea * integral.y).value(),
          (perArea * integral.z).value()};
}

long double WindingB0(const CoilModel& model) { return WindingField(model, 0, 0, 0, model.I).Bz; }

}  // namespace tolvex
