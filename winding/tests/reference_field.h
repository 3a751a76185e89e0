#pragma once

// An independent reference for the winding's field: the thin turn's field,
// written here from the Biot-Savart law for a straight segment in vector
// form, averaged over the section (s, z') by two-dimensional Gauss-Legendre
// quadrature at 200 bits. The section is cut at the depths and the height
// where a turn passes through or near the point; where it does, the cell at
// that corner is graded towards it, and the last cell is integrated with
// Duffy's transformation, which takes the 1/r of the field near its own
// filament out of the integrand.

#include <array>
#include <vector>

#include "big_float.h"

namespace tolvex::test {

using BigVector = std::array<Big, 3>;

struct ReferenceWinding {
  Big a1, b1, depth, height;  // a1, b1, t = (a2 - a1)/2 and H
};

// The Gauss-Legendre order of every cell, and how often a cell with a turn
// through the point is halved before Duffy's triangles. The defaults agree
// with the finest setting tried to about 5e-11 of |B| in the copper and on
// its faces and to 1e-16 away from it, in a fraction of a second a point;
// {16, 6} to about 1e-16 everywhere, four times slower.
struct ReferenceRule {
  int nodes = 10;
  int halvings = 3;
};

// The average over the section of the thin turn's field, in units of
// mu0*N*I/(4*pi), at (x, y, z).
BigVector ReferenceAverage(const ReferenceWinding& w, const BigVector& point,
                           const ReferenceRule& rule = {});

// The axial field at the centre from its one-dimensional form: the height
// integrated in closed form, the depth by quadrature; the same units.
Big ReferenceCentre(const ReferenceWinding& w);

// The Gauss-Legendre nodes and weights on [-1, 1] at 200 bits.
struct GaussRule {
  std::vector<Big> nodes, weights;
};
const GaussRule& Legendre(int n);

}  // namespace tolvex::test
