#pragma once

#include "turn_sheet.h"
#include "winding_solid.h"

namespace tolvex::winding {

// The same integral as SolidWindingField's, far from the copper: the
// winding's moments up to the sixth order that its symmetry leaves, the
// last falling off as the ninth power of the distance. The first one left
// out is smaller than the dipole by (size/distance)^8, 2e-10 of the field
// twenty sizes of the coil away for the longest shapes, where the closed
// form's terms begin to cancel each other's digits. Any finite point,
// however far, is fine: the distance is never squared.
Vector3 FarWindingField(const WindingSolid& solid, Ext x, Ext y, Ext z);

}  // namespace tolvex::winding
