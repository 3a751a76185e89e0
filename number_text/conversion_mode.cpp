#include "conversion_mode.h"

namespace tolvex::detail {

namespace {
#if defined(__x86_64__) || defined(__i386__)
// x87 precision-control field: 0b11 selects 64-bit significands.
constexpr unsigned short kPrecisionControlMask = 0x0300;
constexpr unsigned short kExtendedPrecision = 0x0300;

#if defined(__x86_64__)
// The program's own mode, in which every conversion of a "Расчет" runs: in
// the x87 control word every trap masked, 64-bit significands and rounding
// to nearest (the infinity bit does not count); in the SSE control and
// status register every trap masked, rounding to nearest, no flushing.
constexpr unsigned short kControlFields = 0x0F3F;
constexpr unsigned short kOwnControl = 0x033F;
constexpr unsigned short kX87Flags = 0x003F;
constexpr unsigned kMxcsrFlags = 0x003F;
constexpr unsigned kOwnMxcsr = 0x1F80;

bool InOwnMode(unsigned short control, unsigned mxcsr) {
  return (control & kControlFields) == kOwnControl && (mxcsr & ~kMxcsrFlags) == kOwnMxcsr;
}

unsigned short X87Status() {
  unsigned short status = 0;
  asm volatile("fnstsw %0" : "=m"(status));
  return status;
}
#endif
#endif
}  // namespace

ConversionMode::ConversionMode() {
#if defined(__x86_64__)
  // Saving and loading the whole environment costs more than converting a
  // short text; in the program's own mode there is no mode to change.
  unsigned short caller_control = 0;
  asm volatile("fnstcw %0" : "=m"(caller_control));
  asm volatile("stmxcsr %0" : "=m"(mxcsr_));
  if (InOwnMode(caller_control, mxcsr_)) {
    own_mode_ = true;
    x87_flags_ = X87Status() & kX87Flags;
    return;
  }
#endif
  // Saves the caller's environment, clears every flag and masks every trap.
  std::feholdexcept(&saved_);
  std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
  unsigned short control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  control = static_cast<unsigned short>((control & ~kPrecisionControlMask) | kExtendedPrecision);
  asm volatile("fldcw %0" : : "m"(control));
#endif
}

ConversionMode::~ConversionMode() {
#if defined(__x86_64__)
  if (own_mode_) {
    // Mostly the conversion raised only flags the caller had raised already
    // (inexact above all), and nothing is left to do.
    unsigned mxcsr = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    if (mxcsr != mxcsr_) asm volatile("ldmxcsr %0" : : "m"(mxcsr_));
    if ((X87Status() & kX87Flags) == x87_flags_) return;
    if (x87_flags_ == 0) {
      asm volatile("fnclex");
      return;
    }
    std::fenv_t now;
    std::fegetenv(&now);
    now.__status_word = static_cast<unsigned short>((now.__status_word & ~kX87Flags) | x87_flags_);
    now.__mxcsr = mxcsr_;
    std::fesetenv(&now);
    return;
  }
#endif
  std::fesetenv(&saved_);
}

}  // namespace tolvex::detail
