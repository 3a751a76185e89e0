#pragma once

// The steps of the extended arithmetic taken by the x87 unit itself: long
// double is its 80-bit format, and the unit, in the mode the program sets
// (64-bit significands, round to nearest, exceptions masked), rounds each
// step exactly once. Only where long double is that format.

#include <cfloat>
#include <cmath>

#if !(defined(__x86_64__) || defined(__i386__)) || LDBL_MANT_DIG != 64
#error "the x87 steps need the x87 unit and its 80-bit long double"
#endif

namespace tolvex {

struct X87Steps {
  static long double Add(long double a, long double b) { return a + b; }
  static long double Sub(long double a, long double b) { return a - b; }
  static long double Mul(long double a, long double b) { return a * b; }
  static long double Div(long double a, long double b) { return a / b; }
  static long double Sqrt(long double a) { return std::sqrt(a); }
  static bool Less(long double a, long double b) { return a < b; }
  static bool LessEqual(long double a, long double b) { return a <= b; }
  static bool Equal(long double a, long double b) { return a == b; }
};

}  // namespace tolvex
