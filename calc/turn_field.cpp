#include "turn_field.h"

#include "constants.h"
#include "extended.h"

namespace tolvex {

namespace {

// The quantities every side term shares, formed once per call. The order of
// the steps below is part of the result: each figure is pinned to the last
// bit, and another order would round differently.
// Names: m is "minus the half side", p "plus"; the first letter of a corner
// distance is the X offset, the second the Y offset.
struct TurnGeometry {
  Ext z;
  Ext z2;
  Ext dxm, dxp, dym, dyp;
  Ext rmm, rmp, rpm, rpp;
  Ext K;
};

// Distance to a corner: the two in-plane squares are added first, then z^2.
Ext CornerDistance(Ext z2, Ext dy, Ext dx) { return Sqrt(z2 + ((dy * dy) + (dx * dx))); }

TurnGeometry Geometry(const CoilModel& model, Ext x, Ext y, Ext z, Ext I) {
  TurnGeometry g;
  const Ext halfA = Ext(model.aAvg) / 2;
  const Ext halfB = Ext(model.bAvg) / 2;
  g.z = z;
  g.dxm = x - halfA;  // from the line of S2
  g.dxp = x + halfA;  // S4
  g.dym = y - halfB;  // S3
  g.dyp = y + halfB;  // S1
  g.z2 = z * z;
  g.rmm = CornerDistance(g.z2, g.dym, g.dxm);  // (+a/2, +b/2)
  g.rmp = CornerDistance(g.z2, g.dyp, g.dxm);  // (+a/2, -b/2)
  g.rpm = CornerDistance(g.z2, g.dym, g.dxp);  // (-a/2, +b/2)
  g.rpp = CornerDistance(g.z2, g.dyp, g.dxp);  // (-a/2, -b/2)
  // Formed with the two held constants rather than 1E-7: the figures are
  // defined by these last bits.
  g.K = ((Ext(MU0) * Ext(model.N)) * I) / Ext(FOUR_PI_APPROX);
  return g;
}

// One side's contribution to one component: ((p / (z^2 + d^2)) * K) * (u - v)
// with u = uOffset / uDistance and v = vOffset / vDistance. d measures how far
// the point sits from the side's line (in the plane); p is z for the in-plane
// components and d for Bz. The grouping is kept as written for the last bit. On the side's
// own line in z = 0 the first quotient is 0/0: the invalid operation that
// marks the singular line comes from the arithmetic, with no test for it.
Ext SideTerm(const TurnGeometry& g, Ext p, Ext d, Ext uOffset, Ext uDistance, Ext vOffset,
             Ext vDistance) {
  const Ext squaredDistanceToLine = g.z2 + (d * d);
  const Ext weight = (p / squaredDistanceToLine) * g.K;
  const Ext u = uOffset / uDistance;
  const Ext v = vOffset / vDistance;
  return weight * (u - v);
}

// The terms of the table of sides: S1 and S3 run along X (y = -b/2 and
// y = +b/2), S2 and S4 along Y (x = +a/2 and x = -a/2); the current runs
// counter-clockwise seen from +Z.
Ext BxS2(const TurnGeometry& g) { return SideTerm(g, g.z, g.dxm, g.dyp, g.rmp, g.dym, g.rmm); }
Ext BxS4(const TurnGeometry& g) { return SideTerm(g, g.z, g.dxp, g.dym, g.rpm, g.dyp, g.rpp); }
Ext ByS1(const TurnGeometry& g) { return SideTerm(g, g.z, g.dyp, g.dxm, g.rmp, g.dxp, g.rpp); }
Ext ByS3(const TurnGeometry& g) { return SideTerm(g, g.z, g.dym, g.dxp, g.rpm, g.dxm, g.rmm); }
Ext BzS1(const TurnGeometry& g) { return SideTerm(g, g.dyp, g.dyp, g.dxp, g.rpp, g.dxm, g.rmp); }
Ext BzS2(const TurnGeometry& g) { return SideTerm(g, g.dxm, g.dxm, g.dym, g.rmm, g.dyp, g.rmp); }
Ext BzS3(const TurnGeometry& g) { return SideTerm(g, g.dym, g.dym, g.dxm, g.rmm, g.dxp, g.rpm); }
Ext BzS4(const TurnGeometry& g) { return SideTerm(g, g.dxp, g.dxp, g.dyp, g.rpp, g.dym, g.rpm); }

// The sums are sequenced term by term so that the first side to fault names
// the error and the additions run in the one order that fixes the last bit.
Ext Bx(const TurnGeometry& g) {
  const Ext s2 = BxS2(g);
  const Ext s4 = BxS4(g);
  return s2 + s4;
}

Ext By(const TurnGeometry& g) {
  const Ext s1 = ByS1(g);
  const Ext s3 = ByS3(g);
  return s1 + s3;
}

Ext Bz(const TurnGeometry& g) {
  const Ext s1 = BzS1(g);
  const Ext s2 = BzS2(g);
  const Ext s3 = BzS3(g);
  const Ext s4 = BzS4(g);
  return ((s1 + s2) + s3) + s4;
}

}  // namespace

long double CalcBx(const CoilModel& model, long double x, long double y, long double z,
                   long double I) {
  return Bx(Geometry(model, x, y, z, I)).value();
}

long double CalcBy(const CoilModel& model, long double x, long double y, long double z,
                   long double I) {
  return By(Geometry(model, x, y, z, I)).value();
}

long double CalcBz(const CoilModel& model, long double x, long double y, long double z,
                   long double I) {
  return Bz(Geometry(model, x, y, z, I)).value();
}

FieldComponents CalcComponents(const CoilModel& model, long double x, long double y, long double z,
                               long double I) {
  // The shared quantities depend only on the arguments, so forming them once
  // gives the very bits, and the same first fault, as forming them anew for
  // each component.
  const TurnGeometry g = Geometry(model, x, y, z, I);
  const Ext bx = Bx(g);
  const Ext by = By(g);
  const Ext bz = Bz(g);
  return {bx.value(), by.value(), bz.value()};
}

long double ModulusOf(const FieldComponents& b) {
  const Ext bx = b.Bx, by = b.By, bz = b.Bz;
  const Ext inPlane = (bx * bx) + (by * by);
  return Sqrt(inPlane + (bz * bz)).value();
}

long double AngleOf(const FieldComponents& b) {
  const Ext bx = b.Bx, by = b.By, bz = b.Bz;
  const Ext bxy = Sqrt((bx * bx) + (by * by));
  // A zero of either sign is zero: -0 compares equal to 0, so neither
  // "Bz > 0" nor "Bz < 0" takes it.
  if (bz > 0) {
    return ((ArcTan(bxy / bz) * 180) / Ext(PI_APPROX)).value();
  }
  if (bz < 0) {
    return (((ArcTan(bxy / bz) * 180) / Ext(PI_APPROX)) + 180).value();
  }
  // Bz is zero: what field there is lies flat, so the angle is a right one,
  // even when only one in-plane component is non-zero (on the planes x = 0
  // and y = 0). Only a point with no field at all gets 360, a value no real
  // angle takes, so that the window can tell the two apart.
  // The test is on the components themselves, so a field too weak for Bxy to
  // stay above zero after squaring still counts as horizontal.
  if (bx == 0 && by == 0) return 360;
  return 90;
}

long double CalcBmod(const CoilModel& model, long double x, long double y, long double z,
                     long double I) {
  return ModulusOf(CalcComponents(model, x, y, z, I));
}

long double CalcFi(const CoilModel& model, long double x, long double y, long double z) {
  return AngleOf(CalcComponents(model, x, y, z, model.I));
}

}  // namespace tolvex
