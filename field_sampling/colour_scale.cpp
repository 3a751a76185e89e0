#include "colour_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvex {

// Display arithmetic only: the colour of a cell, in double.
double ColourRange::position(long double value) const {
  if (!(high > low) || !(low > 0)) return 0;
  if (!(value > low)) return 0;
  const double share =
      std::log(static_cast<double>(value / low)) / std::log(static_cast<double>(high / low));
  return std::clamp(share, 0.0, 1.0);
}

long double ColourRange::valueAt(double position) const {
  if (!(high > low) || !(low > 0)) return low;
  return low * std::pow(static_cast<double>(high / low), position);
}

std::optional<ColourRange> ColourRangeOf(const PlaneMap& map, FieldModel which) {
  std::vector<long double> moduli;
  moduli.reserve(map.of(which).size());
  for (const FieldValue& v : map.of(which)) {
    if (v.defined && std::isfinite(v.Bmod)) moduli.push_back(v.Bmod);
  }
  if (moduli.empty()) return std::nullopt;
  const auto rank = static_cast<std::ptrdiff_t>(
      std::floor(kColourScalePercentile * static_cast<double>(moduli.size() - 1)));
  std::nth_element(moduli.begin(), moduli.begin() + rank, moduli.end());
  const long double high = moduli[static_cast<std::size_t>(rank)];
  const long double low = *std::min_element(moduli.begin(), moduli.begin() + rank + 1);
  return ColourRange{low, high};
}

}  // namespace tolvex
