#include "arithmetic_mode.h"

#include <cfenv>

#include <mpfr.h>

namespace tolvex {

namespace {
#if defined(__x86_64__) || defined(__i386__)
// x87: 64-bit precision control, rounding to nearest, infinity control set,
// every exception masked. Faults are found by the checks of `Ext` rather
// than by traps, so no exception is ever unmasked.
constexpr unsigned short kControlWord = 0x137F;
// SSE: all exceptions masked, rounding to nearest, no flush-to-zero, so the
// double arithmetic of the toolkit behaves as usual.
constexpr unsigned int kMxcsr = 0x1F80;
#endif

void LoadControlWords() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned short cw = kControlWord;
  asm volatile("fldcw %0" : : "m"(cw));
#if defined(__SSE__)
  unsigned int mxcsr = kMxcsr;
  asm volatile("ldmxcsr %0" : : "m"(mxcsr));
#endif
#endif
  std::feclearexcept(FE_ALL_EXCEPT);
}
}  // namespace

void SetArithmeticMode() { LoadControlWords(); }

// Kept out of line: the calling convention leaves the x87 register stack
// empty across a call, so emptying it here can take no live value with it.
void ResetArithmeticState() {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("fninit");
#endif
  LoadControlWords();
}

void ReleaseThreadArithmetic() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }

unsigned short X87ControlWord() {
  unsigned short cw = 0;
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("fnstcw %0" : "=m"(cw));
#endif
  return cw;
}

}  // namespace tolvex
