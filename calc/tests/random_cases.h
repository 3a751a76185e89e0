#pragma once

#include <cstdlib>

namespace tolvex::test {

// How many random cases a test draws, given its full count. The full test
// run (scripts/test.sh) sets TOLVEX_FULL_RANDOM_CASES and draws them all; the
// suite a developer runs after each change, the sanitizer and emulator
// stages and the WebAssembly build under node draw a tenth. The seeds are the
// same, so those cases are the first of the full run's.
inline long RandomCases(long full_count) {
  static const bool full = std::getenv("TOLVEX_FULL_RANDOM_CASES") != nullptr;
  return full ? full_count : full_count / 10;
}

}  // namespace tolvex::test
