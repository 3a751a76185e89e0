#include "conversion_mode.h"

namespace tolvex::detail {

namespace {
#if defined(__x86_64__) || defined(__i386__)
// x87 precision-control field: 0b11 selects 64-bit significands.
constexpr unsigned short kPrecisionControlMask = 0x0300;
constexpr unsigned short kExtendedPrecision = 0x0300;
#endif
}  // namespace

ConversionMode::ConversionMode() {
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

ConversionMode::~ConversionMode() { std::fesetenv(&saved_); }

}  // namespace tolvex::detail
