#pragma once

// The 80-bit extended arithmetic every figure of the calculator is defined in.
//
// `Ext` wraps a long double and checks every step: an invalid operation, a
// division of a non-zero number by zero and an overflow throw at the very
// step where they happen, exactly where an x87 trap would stop the command;
// underflow, denormal operands and inexact results go on silently. Testing
// operands and results keeps us free of signal handlers and of unwinding
// through a trapping instruction, and gives the same outcome.

#include <cmath>
#include <limits>

#include "errors.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "Tolvex computes in the x87 80-bit extended format: long double must have a 64-bit "
              "significand");
static_assert(std::numeric_limits<long double>::is_iec559);

namespace tolvex {

// Puts this thread's floating-point unit into the calculator's mode: 64-bit
// significands, rounding to nearest (ties to even), every exception flag
// cleared. Called once at start-up.
void SetArithmeticMode();

// After a fault: empty x87 registers, cleared flags, the same mode again.
void ResetArithmeticState();

// The x87 control word in force, for checks of the mode.
unsigned short X87ControlWord();

namespace detail {
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// What the hardware reports for a result computed from finite or non-finite
// operands: a NaN born of non-NaN operands is an invalid operation, an
// infinity born of finite operands an overflow.
inline long double Checked(long double r, long double a, long double b) {
  if (std::isnan(r)) [[unlikely]] {
    if (!std::isnan(a) && !std::isnan(b)) RaiseInvalidOp();
  } else if (std::isinf(r)) [[unlikely]] {
    if (!std::isinf(a) && !std::isinf(b)) RaiseOverflow();
  }
  return r;
}
}  // namespace detail

class Ext {
 public:
  constexpr Ext() = default;
  constexpr Ext(long double v) : v_(v) {}  // NOLINT: numbers and constants mix freely
  constexpr long double value() const { return v_; }

  friend Ext operator+(Ext a, Ext b) { return detail::Checked(a.v_ + b.v_, a.v_, b.v_); }
  friend Ext operator-(Ext a, Ext b) { return detail::Checked(a.v_ - b.v_, a.v_, b.v_); }
  friend Ext operator*(Ext a, Ext b) { return detail::Checked(a.v_ * b.v_, a.v_, b.v_); }
  friend Ext operator/(Ext a, Ext b) {
    // x87: finite non-zero over zero is the zero-divide fault; 0/0 is invalid
    // (caught by the NaN test); infinity over zero is exact.
    if (b.v_ == 0 && a.v_ != 0 && std::isfinite(a.v_)) [[unlikely]]
      detail::RaiseZeroDivide();
    return detail::Checked(a.v_ / b.v_, a.v_, b.v_);
  }
  friend constexpr Ext operator-(Ext a) { return Ext(-a.v_); }

  // Ordered comparisons are false when either side is not a number.
  friend constexpr bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
  friend constexpr bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
  friend constexpr bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
  friend constexpr bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
  friend constexpr bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }

 private:
  long double v_ = 0;
};

// Correctly rounded square root; the root of a negative number is invalid.
inline Ext Sqrt(Ext a) {
  if (a.value() < 0) [[unlikely]]
    detail::RaiseInvalidOp();
  return Ext(std::sqrt(a.value()));
}

// One-argument arctangent in radians, to the last place of the format.
Ext ArcTan(Ext a);

inline Ext Abs(Ext a) { return Ext(std::fabs(a.value())); }

}  // namespace tolvex
