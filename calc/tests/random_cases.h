#pragma once

namespace tolvex::test {

// How many random cases a test draws, given the count it draws natively.
// The WebAssembly build runs the same suites under node, many times slower,
// after the native builds have run the full counts from the same sources:
// there the count is divided (cmake/TolvexWasm.cmake), leaving enough cases
// to show a fault of that tool chain's own, and the seeds are the same, so
// its cases are the first of the native ones.
#ifndef TOLVEX_RANDOM_CASES_DIVISOR
#define TOLVEX_RANDOM_CASES_DIVISOR 1
#endif
constexpr int RandomCases(int native_count) { return native_count / TOLVEX_RANDOM_CASES_DIVISOR; }

}  // namespace tolvex::test
