#pragma once

#include "turn_sheet.h"

namespace tolvex::winding {

// The winding's copper: the frame of height 2 halfHeight between the
// rectangle of half-sides (halfA, halfB) and the one `depth` larger all
// round, centred on the axis.
struct WindingSolid {
  Ext halfA, halfB, depth, halfHeight;
};

// The field of an even current in that copper, in closed form. The turn at
// depth s has the half-sides halfA + s and halfB + s, so each side's copper
// is a prism over a trapezoid with 45-degree ends, carrying the current
// along the side. By Gauss's theorem the integral of (r - r')/|r - r'|^3
// over a prism is the sum over its faces of the outward normal times the
// face's potential, the integral of 1/|r - r'| over it, and the potential
// of a plane polygon is elementary: one logarithm per edge and the solid
// angle it subtends. `integral` is the sum over the four sides of the
// current's direction crossed with that integral, in m: the thin turn's
// factor over the section's area turns it into the field. `termSize` is
// the sum of the sizes of the terms it was added up from, in the same
// unit: the rounding error is a small multiple of it in the last place, so
// where the terms cancel the caller knows how far to trust the sum.
struct SolidField {
  Vector3 integral;
  Ext termSize;
};

SolidField SolidWindingField(const WindingSolid& solid, Ext x, Ext y, Ext z);

}  // namespace tolvex::winding
