#pragma once

#include <cstdint>

// 128-bit integers, which GCC and Clang give on every target this program
// builds for (x86-64, arm64, wasm32), for the steps the arithmetic takes in
// integers: two significands' product, a root's radicand.
namespace tolvex {

__extension__ typedef unsigned __int128 Uint128;
__extension__ typedef __int128 Int128;

// The position of the highest set bit of a non-zero x, 0 ... 127.
inline int HighestBit(Uint128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  if (high != 0) return 127 - __builtin_clzll(high);
  return 63 - __builtin_clzll(static_cast<std::uint64_t>(x));
}

}  // namespace tolvex
