#include "colour_map.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvex {

namespace {

// Stops of the viridis scale, evenly spaced.
constexpr std::array<std::array<int, 3>, 5> kStops = {{
    {68, 1, 84},
    {59, 82, 139},
    {33, 145, 140},
    {94, 201, 98},
    {253, 231, 37},
}};

}  // namespace

QColor ColourAt(double position) {
  const double scaled = std::clamp(position, 0.0, 1.0) * (kStops.size() - 1);
  const auto lower = std::min(static_cast<std::size_t>(scaled), kStops.size() - 2);
  const double share = scaled - static_cast<double>(lower);
  const auto mix = [&](std::size_t channel) {
    const double a = kStops[lower][channel];
    const double b = kStops[lower + 1][channel];
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return QColor(mix(0), mix(1), mix(2));
}

QColor NoValueColour() { return QColor(170, 170, 170); }

}  // namespace tolvex
