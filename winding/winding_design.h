#pragma once

#include "coil_model.h"
#include "heating.h"
#include "inductance.h"
#include "turn_field.h"

namespace tolvex {

// The winding's field at the centre and at the coil's point (x, y, z), for
// the coil's own current I, in T; the angle with the Z axis in degrees.
struct WindingFieldFigures {
  long double B0 = 0;
  FieldComponents atPoint{};
  long double Bmod = 0;
  long double Fi = 0;
};
WindingFieldFigures ComputeWindingField(const CoilModel& coil);

// Everything the real winding adds to a computed coil, in one place for
// every front end (the winding's window, the field window, tolvex-calc, the
// page), so that none of them strings the steps together on its own.
struct WindingDesign {
  WindingFieldFigures field;
  InductanceFigures inductance;
  // The steady state, or the sentence that says there is none.
  HeatingOutcome heating;
};

// For a coil that ComputeCoil has computed and heating inputs that passed
// CheckHeatingInputs. Throws the arithmetic's Error as ComputeCoil does.
WindingDesign ComputeWindingDesign(const CoilModel& coil, SourceKind source,
                                   const HeatingInputs& heating);

// The same with the self-inductance that CalcWindingInductance gave for
// this coil's geometry and N before: the costly part of the design, which a
// table of many rows on one coil need not compute again.
WindingDesign ComputeWindingDesign(const CoilModel& coil, SourceKind source,
                                   const HeatingInputs& heating, long double inductance);

}  // namespace tolvex
