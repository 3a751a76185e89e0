#include "colour_scale.h"

#include <gtest/gtest.h>

namespace tolvex {
namespace {

// A 21 x 21 map (441 cells) whose values are 1 to 441 T in turn, with the
// last `spikes` of them made huge, as next to the wire, and one with no
// value.
PlaneMap Ramp(int spikes) {
  PlaneMap map;
  map.line = SampleLine{1, 10};
  const int cells = map.line.count() * map.line.count();
  for (int i = 0; i < cells; ++i) {
    const bool spike = i >= cells - spikes;
    map.values.push_back({true, 0, 0, 0, spike ? 1e30L : static_cast<long double>(i + 1)});
  }
  map.values[7].defined = false;
  return map;
}

TEST(ColourScaleTest, TopIsThe99thPercentileSoSpikesDoNotFlattenTheMap) {
  // 440 defined values; the one at rank floor(0.99 * 439) = 434 is the top.
  for (const int spikes : {0, 4}) {
    const std::optional<ColourRange> range = ColourRangeOf(Ramp(spikes));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->low, 1);
    EXPECT_EQ(range->high, 436);  // 435 values below it, the missing 8 skipped
  }
}

TEST(ColourScaleTest, PositionFollowsTheLogarithmAndClamps) {
  const ColourRange range{1e-6L, 1e-2L};
  EXPECT_EQ(range.position(1e-6L), 0);
  EXPECT_DOUBLE_EQ(range.position(1e-5L), 0.25);
  EXPECT_DOUBLE_EQ(range.position(1e-4L), 0.5);
  EXPECT_EQ(range.position(1e-2L), 1);
  EXPECT_EQ(range.position(1e30L), 1);
  EXPECT_EQ(range.position(0), 0);
  EXPECT_EQ((ColourRange{5, 5}.position(5)), 0);
  EXPECT_EQ((ColourRange{0, 5}.position(5)), 0);  // no field: no logarithm
  for (const double p : {0.0, 0.3, 0.75, 1.0})
    EXPECT_NEAR(range.position(range.valueAt(p)), p, 1e-12);
}

TEST(ColourScaleTest, AMapWithoutValuesHasNoRange) {
  PlaneMap map = Ramp(0);
  for (FieldValue& v : map.values) v.defined = false;
  EXPECT_FALSE(ColourRangeOf(map));
}

}  // namespace
}  // namespace tolvex
