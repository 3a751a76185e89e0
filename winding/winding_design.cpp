#include "winding_design.h"

#include "winding_field.h"

namespace tolvex {

WindingFieldFigures ComputeWindingField(const CoilModel& coil) {
  WindingFieldFigures f;
  f.B0 = WindingB0(coil);
  f.atPoint = WindingField(coil, coil.x, coil.y, coil.z, coil.I);
  f.Bmod = ModulusOf(f.atPoint);
  f.Fi = AngleOf(f.atPoint);
  return f;
}

WindingDesign ComputeWindingDesign(const CoilModel& coil, SourceKind source,
                                   const HeatingInputs& heating) {
  return ComputeWindingDesign(coil, source, heating, CalcWindingInductance(coil));
}

WindingDesign ComputeWindingDesign(const CoilModel& coil, SourceKind source,
                                   const HeatingInputs& heating, long double inductance) {
  return {ComputeWindingField(coil), InductanceFiguresFor(coil, inductance),
          ComputeHeating(coil, source, heating)};
}

}  // namespace tolvex
