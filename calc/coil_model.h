#pragma once

#include "extended.h"

namespace tolvex {

// The quantities of one coil, SI units. Inputs are written by the window's
// "Расчет" command, derived quantities by ComputeCoil; nothing resets it.
struct CoilModel {
  // Inputs.
  long double a1 = 0;      // length of the hole, along X, m
  long double a2 = 0;      // outer length, along X, m
  long double b2 = 0;      // outer width, along Y, m
  long double H = 0;       // height, along Z (the axis), m
  long double D = 0;       // wire diameter, m
  long double Lambda = 0;  // packing factor
  long double Roe = 0;     // resistivity, ohm*m
  long double Ro = 0;      // density, kg/m^3
  long double U = 0;       // supply voltage, V (given or derived)
  long double I = 0;       // current, A (given or derived)
  long double x = 0;       // field point relative to the coil centre, m
  long double y = 0;
  long double z = 0;
  // Derived.
  long double b1 = 0;     // width of the hole, m
  long double aAvg = 0;   // mean turn along X, m
  long double bAvg = 0;   // mean turn along Y, m
  long double N = 0;      // number of turns, never rounded
  long double R = 0;      // resistance, ohm
  long double j = 0;      // current density over the winding, A/m^2
  long double jcond = 0;  // current density in the wire, A/m^2
  long double P = 0;      // dissipated power, W
  long double B0 = 0;     // induction at the centre, T
  long double K0 = 0;     // B0 per ampere, T/A
  long double m = 0;      // wire mass, kg
};

enum class SourceKind {
  VoltageSource,  // U given, I derived
  CurrentSource,  // I given, U derived
};

}  // namespace tolvex
