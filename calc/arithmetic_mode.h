#pragma once

// The processor's floating-point mode for this thread. The x87 steps of the
// extended arithmetic depend on it (precision and rounding); the MPFR steps
// do not, but the mode is set all the same, so that the rest of the program
// (the toolkit's double arithmetic included) runs alike on both.

namespace tolvex {

// 64-bit significands, rounding to nearest (ties to even), every exception
// masked and every flag cleared. Called once at start-up.
void SetArithmeticMode();

// After a fault: empty x87 registers, cleared flags, the same mode again.
void ResetArithmeticState();

// Frees what the arithmetic keeps for the calling thread (MPFR's caches of
// its constants, grown by the logarithms and arctangents): for a thread
// that computed and is about to end, which would otherwise leave them
// behind.
void ReleaseThreadArithmetic();

// The x87 control word in force, for checks of the mode; 0 where there is
// no x87 unit.
unsigned short X87ControlWord();

}  // namespace tolvex
