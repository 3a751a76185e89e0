#pragma once

#include "turn_sheet.h"
#include "winding_solid.h"

namespace tolvex::winding {

// The same integral as SolidWindingField's, far from the copper: the
// winding's dipole and the next term its symmetry leaves, falling off as
// the fifth power of the distance. The first one left out is smaller by
// (size/distance)^4, about 1e-12 of the field three hundred sizes away,
// where the closed form's terms have long cancelled each other's digits
// and the quadrature's have begun to. Any finite point,
// however far, is fine: the distance is never squared.
Vector3 FarWindingField(const WindingSolid& solid, Ext x, Ext y, Ext z);

}  // namespace tolvex::winding
