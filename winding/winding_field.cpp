#include "winding_field.h"

#include <vector>

#include "constants.h"
#include "gauss_kronrod.h"
#include "turn_sheet.h"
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

constexpr long double kLargestCancellation = 1e7L;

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

}  // namespace

FieldComponents WindingField(const CoilModel& model, long double x, long double y, long double z,
                             long double I) {
  const Ext depth = (Ext(model.a2) - Ext(model.a1)) / 2;
  const Ext height = model.H;
  const winding::WindingSolid solid{Ext(model.a1) / 2, Ext(model.b1) / 2, depth, height / 2};
  const winding::SolidField closed = winding::SolidWindingField(solid, x, y, z);
  const Vector3 integral =
      closed.termSize <= kLargestCancellation * LargestComponent(closed.integral)
          ? closed.integral
          : QuadratureIntegral(model, x, y, z);
  // The thin turn's factor, over the section's area for the average.
  const Ext K = ((Ext(MU0) * Ext(model.N)) * Ext(I)) / Ext(FOUR_PI_APPROX);
  const Ext perArea = K / (depth * height);
  return {(perArea * integral.x).value(), (perArea * integral.y).value(),
          (perArea * integral.z).value()};
}

long double WindingB0(const CoilModel& model) { return WindingField(model, 0, 0, 0, model.I).Bz; }

}  // namespace tolvex
