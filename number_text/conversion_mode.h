#pragma once

#include <cfenv>

namespace tolvex::detail {

// While alive, this thread computes with every floating-point trap masked,
// rounding to nearest and 64-bit significands. The conversions read no
// flag, so a caller already in that mode keeps its flags as they are.
// The destructor puts back the caller's environment, flags and mode
// included, so a conversion leaves no trace in the caller's state.
//
// The program itself masks every trap (it finds faults by checking results,
// see extended.h), so in the program this changes only flags it clears
// anyway. It is there for callers in any other mode, traps armed, another
// rounding or a shorter precision: a text conversion has to see an overflow
// as a result (infinity) it can turn into a conversion error, never as a
// fault, and must round as the x87 steps do in the program's own mode. The
// MPFR steps need none of this, but the flags are kept all the same.
class ConversionMode {
 public:
  ConversionMode();
  ~ConversionMode();
  ConversionMode(const ConversionMode&) = delete;
  ConversionMode& operator=(const ConversionMode&) = delete;

 private:
  std::fenv_t saved_;
#if defined(__x86_64__)
  // In the program's own mode only the flags need putting back: those the
  // caller had, and those of the SSE unit.
  bool own_mode_ = false;
  unsigned short x87_flags_ = 0;
  unsigned mxcsr_ = 0;
#endif
};

// Makes sure `v` is fully computed at this point of the program. The
// compiler does not know that arithmetic depends on the floating-point
// environment and could otherwise move the last steps past the restoring
// destructor above.
inline void Settle(long double& v) { asm volatile("" : "+m"(v)); }

}  // namespace tolvex::detail
