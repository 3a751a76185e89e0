#pragma once

#include "coil_model.h"

namespace tolvex {

// Induction in T at (x, y, z) in m for the current I in A. The winding is
// treated as a single turn of the mean size lying in z = 0: cheap, and good
// away from the winding itself. Reads N, aAvg and bAvg of the model. Throws
// EInvalidOp on the lines of the sides in the plane z = 0.
long double CalcBx(const CoilModel& model, long double x, long double y, long double z,
                   long double I);
long double CalcBy(const CoilModel& model, long double x, long double y, long double z,
                   long double I);
long double CalcBz(const CoilModel& model, long double x, long double y, long double z,
                   long double I);
long double CalcBmod(const CoilModel& model, long double x, long double y, long double z,
                     long double I);
// The angle between the induction and the Z axis, in degrees, for the
// model's own current I.
long double CalcFi(const CoilModel& model, long double x, long double y, long double z);

// The three components at one point, evaluated together: the same bits, and
// the same first fault, as CalcBx, CalcBy and CalcBz called in turn.
struct FieldComponents {
  long double Bx, By, Bz;
};
FieldComponents CalcComponents(const CoilModel& model, long double x, long double y, long double z,
                               long double I);
// The modulus and the angle as CalcBmod and CalcFi form them from the
// components.
long double ModulusOf(const FieldComponents& components);
long double AngleOf(const FieldComponents& components);

}  // namespace tolvex
