#pragma once

#include <optional>

#include "field_sampling.h"

namespace tolvex {

// The values of |B| the map's colours run between. Next to the turn the
// field grows without bound, so the top is the 99th percentile of the
// defined values rather than their largest: a few cells by the wire would
// otherwise take the whole range and leave the rest of the map one colour.
// Even so the field a wire's width from the turn is tens of times that at
// the centre, so the colours follow the logarithm of the value: equal
// ratios, equal steps of colour.
struct ColourRange {
  long double low = 0;   // T, the smallest defined value
  long double high = 0;  // T; anything above shows in the top colour
  // Where a value sits in the range, 0 to 1, clamped; 0 for a range of
  // zeros.
  double position(long double value) const;
  // The value at a position, the inverse of the above.
  long double valueAt(double position) const;
};

inline constexpr double kColourScalePercentile = 0.99;

// Of one model's cells; nothing when no cell has a value.
std::optional<ColourRange> ColourRangeOf(const PlaneMap& map,
                                         FieldModel which = FieldModel::ThinTurn);

}  // namespace tolvex
