#pragma once

// Checks for the tests that run the whole program in their own process, one
// run each, as QApplication allows: Qt Test's macros need a test object,
// and these tests are a plain main around RunProgram.

#include <cstdio>

namespace tolvex::test {

inline int& CheckFailures() {
  static int failures = 0;
  return failures;
}

// How long a window may take to become active. Natively it is at once;
// under qemu, with every core busy, the field window has taken longer than
// five seconds. A wait that fails is a failed Check, after which the test
// still closes its window: a program that never ends tells nothing.
inline constexpr int kWindowTimeout = 600000;

inline void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    ++CheckFailures();
  }
}

// The closing line CTest and CI read, and the exit status that goes with it.
inline int ReportChecks() {
  const int failed = CheckFailures() == 0 ? 0 : 1;
  std::printf("%d passed, %d failed\n", 1 - failed, failed);
  return failed;
}

}  // namespace tolvex::test
