#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "coil_model.h"

namespace tolvex::cli {

// The winding's self-inductance of the last few coils of a run. It costs
// milliseconds, the rest of a row microseconds, and a table that moves the
// point or the supply on one coil asks for it again and again. A coil is
// the same only when every quantity the inductance reads (a1, a2, b1, H and
// N) holds the very same value, so a kept inductance is always the one a
// fresh computation would give.
class InductanceCache {
 public:
  long double InductanceOf(const CoilModel& coil);

 private:
  using Key = std::array<long double, 5>;
  struct Entry {
    Key key;
    long double inductance;
  };
  static Key KeyOf(const CoilModel& coil);
  static bool SameKey(const Key& a, const Key& b);

  // Enough for tables that alternate between a few coils; the oldest goes.
  static constexpr std::size_t kCapacity = 8;
  std::vector<Entry> entries_;
  std::size_t oldest_ = 0;
};

}  // namespace tolvex::cli
