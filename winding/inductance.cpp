#include "inductance.h"

#include "constants.h"
#include "extended.h"
#include "inductance_quadrature.h"

// The inductance is N^2 / (t H)^2 times the mutual inductance of two
// filament turns averaged over every pair of points of the section. Two
// coaxial rectangular turns interact only through their parallel sides, and
// two parallel straight segments have Neumann's closed form, built on
//   Phi(w, rho) = w asinh(w / rho) - sqrt(w^2 + rho^2),
// the double integral of 1 / distance along the segments (w the offset
// along them, rho the distance between their lines). For turns at build
// coordinates s1, s2 and heights z1, z2 every term depends on
// sigma = s1 + s2, delta = s1 - s2 and u = z1 - z2 only, and
//   M = mu0/(4 pi) * 4 [Phi(a1+sigma, |delta|) - Phi(delta, |delta|)
//       - Phi(a1+sigma, b1+sigma) + Phi(delta, b1+sigma) + (a1 <-> b1)],
// each rho taken together with u as sqrt(rho^2 + u^2). Over the section the
// heights leave the weight (H - |u|) on [-H, H], the build coordinates the
// square turned into a diamond in (sigma, delta).
//
// The terms Phi(a1 + sigma, |delta|) diverge logarithmically where the
// turns coincide (delta = u = 0). They are integrated over sigma in closed
// form, with
//   Psi(w, rho) = ((2 w^2 - rho^2) asinh(w / rho) - 3 w sqrt(w^2 + rho^2)) / 4
// (the primitive of Phi in w), which leaves a (delta, u) rectangle with the
// singularity at its corner for a quadrature built for it. Phi(delta, ...)
// over the diagonal is homogeneous of degree one, smooth on the same
// rectangle once the corner is blown up. The remaining terms are smooth: the
// sides of opposite walls never come closer than the hole; they are
// integrated over delta in closed form and over (sigma, u) by a product rule.

namespace tolvex {

namespace {

struct Section {
  Ext a1, b1;  // the hole: the innermost turn's sides
  Ext t, H;    // the section beside the hole
};

// A distance rho between two lines, with its square.
struct LineDistance {
  Ext squared;
  Ext value;
};

LineDistance Distance(Ext inPlane, Ext u) {
  const Ext squared = (inPlane * inPlane) + (u * u);
  return {squared, Sqrt(squared)};
}

// asinh(w / rho) for w >= 0, r = sqrt(w^2 + rho^2): ln((w + r) / rho), which
// never cancels in w + r and costs one logarithm, the expensive step here.
Ext Asinh(Ext w, Ext r, const LineDistance& rho) { return Ln((w + r) / rho.value); }

Ext Phi(Ext w, const LineDistance& rho) {
  const Ext r = Sqrt((w * w) + rho.squared);
  return (w * Asinh(w, r, rho)) - r;
}

Ext Psi(Ext w, const LineDistance& rho) {
  const Ext r = Sqrt((w * w) + rho.squared);
  return ((((2 * (w * w)) - rho.squared) * Asinh(w, r, rho)) - ((3 * w) * r)) / 4;
}

// Sides on the same wall, delta apart in the plane: the sigma integral over
// [delta, 2t - delta] of Phi(side + sigma), for both pairs of walls, less
// the diagonal term over the same range (length 2 (t - delta), counted
// twice per pair of walls).
Ext NearIntegrand(const Section& c, Ext delta, Ext u) {
  const LineDistance rho = Distance(delta, u);
  const Ext far = (2 * c.t) - delta;
  const Ext alongX = Psi(c.a1 + far, rho) - Psi(c.a1 + delta, rho);
  const Ext alongY = Psi(c.b1 + far, rho) - Psi(c.b1 + delta, rho);
  const Ext diagonal = (4 * (c.t - delta)) * Phi(delta, rho);
  return (c.H - u) * ((alongX + alongY) - diagonal);
}

// Sides on opposite walls at sigma, over delta in [-m, m]: one side's
// offset runs over the diamond's width, the other's is fixed.
Ext OppositeWalls(Ext sigma, Ext m, Ext u, Ext side, Ext otherSide) {
  const LineDistance rho = Distance(otherSide + sigma, u);
  return Psi(m, rho) - (m * Phi(side + sigma, rho));
}

// Both halves of the diamond, sigma = m and sigma = 2t - m, at half-width m.
Ext FarIntegrand(const Section& c, Ext m, Ext u) {
  Ext sum = 0;
  for (const Ext sigma : {m, (2 * c.t) - m}) {
    sum = sum + OppositeWalls(sigma, m, u, c.a1, c.b1);
    sum = sum + OppositeWalls(sigma, m, u, c.b1, c.a1);
  }
  return (c.H - u) * sum;
}

// The filaments' mutual inductance integrated over both copies of the
// section, per unit mu0/(4 pi), from the terms above.
Ext PairIntegral(const Section& c) {
  const auto near = [&c](Ext delta, Ext u) { return NearIntegrand(c, delta, u); };
  const auto far = [&c](Ext m, Ext u) { return FarIntegrand(c, m, u); };
  const Ext nearPart = SingularCornerRectangle(c.t, c.H, near);
  const Ext farPart = ProductRule(0, c.t, 0, c.H, far);
  // The symmetries folded above (delta and u to their positive halves)
  // and the factor 4 of the side pairs.
  return 8 * (nearPart + farPart);
}

}  // namespace

long double CalcWindingInductance(const CoilModel& model) {
  const Ext a1 = model.a1;
  const Ext t = (Ext(model.a2) - a1) / 2;
  const Section section{a1, Ext(model.b1), t, Ext(model.H)};
  const Ext area = t * section.H;
  const Ext N = model.N;
  const Ext perTurnSquared = PairIntegral(section) / (area * area);
  return (((Ext(MU0) / Ext(FOUR_PI_APPROX)) * (N * N)) * perTurnSquared).value();
}

InductanceFigures CalcInductanceFigures(const CoilModel& model) {
  return InductanceFiguresFor(model, CalcWindingInductance(model));
}

InductanceFigures InductanceFiguresFor(const CoilModel& model, long double inductance) {
  const Ext L = inductance;
  const Ext I = model.I;
  return {L.value(), (L / Ext(model.R)).value(), (((L * I) * I) / 2).value()};
}

}  // namespace tolvex
