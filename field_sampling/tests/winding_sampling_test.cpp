// The winding's field in the pictures and the read-outs: a value on the
// copper, the very values of WindingField, and the same map for any number
// of threads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "arithmetic_mode.h"
#include "commands.h"
#include "field_samples.h"
#include "figures.h"
#include "number_text.h"
#include "sampled_coil.h"
#include "winding_field.h"
#include "winding_read_outs.h"

namespace tolvex {
namespace {

using test::SameBits;

bool SameValue(const FieldValue& a, const FieldValue& b) {
  return a.defined == b.defined && SameBits(a.Bx, b.Bx) && SameBits(a.By, b.By) &&
         SameBits(a.Bz, b.Bz) && SameBits(a.Bmod, b.Bmod);
}

class WindingSamplingTest : public ::testing::Test {
 protected:
  void SetUp() override { SetArithmeticMode(); }
  void TearDown() override { ResetArithmeticState(); }
  const CoilModel coil_ = test::ComputedCompactCoil();
  // Step 5 mm: the mid-plane's grid runs through the copper (|x| from 20 to
  // 30 mm at y = 0) and over the mean turn's sides at |x| = 25 mm.
  const SampleLine line_{0.06L, 12};
  CancelFlag running_{false};
};

// The winding's cells are WindingField's values at the computed quarter
// and its mirrors elsewhere, with a value on the copper where the thin
// turn has none.
TEST_F(WindingSamplingTest, MapHoldsTheWindingsFieldOnTheCopperToo) {
  for (const MapPlane plane : {MapPlane::MidPlane, MapPlane::SidePlane}) {
    const std::optional<PlaneMap> map = SamplePlane(coil_, plane, line_, running_);
    ASSERT_TRUE(map);
    const int n = map->line.count();
    int thinHoles = 0;
    for (int row = 0; row < n; ++row) {
      for (int column = 0; column < n; ++column) {
        const FieldValue& w = map->at(column, row, FieldModel::Winding);
        ASSERT_TRUE(w.defined) << column << ", " << row;
        EXPECT_TRUE(
            SameBits(w.Bmod, map->at(n - 1 - column, n - 1 - row, FieldModel::Winding).Bmod));
        if (!map->at(column, row).defined) ++thinHoles;
      }
    }
    EXPECT_GT(thinHoles, 0);
    // (17, 12) is x = 25 mm on the mean turn's side in the copper; (20, 15)
    // is off the coil; (12, 12) the centre.
    for (const auto& [column, row] : {std::pair{17, 12}, {20, 15}, {12, 12}, {24, 24}}) {
      const FieldValue direct = WindingFieldAt(coil_, map->x(column), map->y(row), map->z(row));
      EXPECT_TRUE(SameValue(map->at(column, row, FieldModel::Winding), direct))
          << column << ", " << row;
      const FieldComponents b =
          WindingField(coil_, map->x(column), map->y(row), map->z(row), coil_.I);
      EXPECT_TRUE(SameBits(direct.Bz, b.Bz) && SameBits(direct.Bmod, ModulusOf(b)));
    }
  }
}

// Each cell is computed on its own, so sharing the rows among threads
// changes no bit of either model's map.
TEST_F(WindingSamplingTest, MapIsTheSameForAnyNumberOfThreads) {
  for (const MapPlane plane : {MapPlane::MidPlane, MapPlane::SidePlane}) {
    const std::optional<PlaneMap> alone = SamplePlane(coil_, plane, line_, running_, 1);
    ASSERT_TRUE(alone);
    for (const int threads : {2, 3}) {
      const std::optional<PlaneMap> shared = SamplePlane(coil_, plane, line_, running_, threads);
      ASSERT_TRUE(shared);
      for (const FieldModel which : {FieldModel::ThinTurn, FieldModel::Winding}) {
        ASSERT_EQ(shared->of(which).size(), alone->of(which).size());
        for (std::size_t i = 0; i < alone->of(which).size(); ++i)
          ASSERT_TRUE(SameValue(shared->of(which)[i], alone->of(which)[i])) << threads << ": " << i;
      }
    }
  }
}

TEST_F(WindingSamplingTest, ACancelledSamplingOnTwoThreadsGivesNothing) {
  const CancelFlag cancelled{true};
  EXPECT_FALSE(SamplePlane(coil_, MapPlane::MidPlane, line_, cancelled, 2));
  EXPECT_FALSE(SampleField(coil_, MapPlane::MidPlane, cancelled, 2));
}

// Both curves of the profile, at a few points: the winding's is
// WindingField on the axis, and at the centre it is the winding's B0, which
// for this short, thick coil lies well below the thin turn's.
TEST_F(WindingSamplingTest, ProfileHasBothModels) {
  const std::optional<AxisProfile> profile = SampleAxis(coil_, SampleLine{0.18L, 12}, running_);
  ASSERT_TRUE(profile);
  ASSERT_EQ(profile->winding.size(), profile->values.size());
  for (const int i : {0, 5, 12, 20}) {
    const auto at = static_cast<std::size_t>(i);
    EXPECT_TRUE(SameValue(profile->of(FieldModel::Winding)[at],
                          WindingFieldAt(coil_, 0, 0, profile->z.at(i))));
    EXPECT_TRUE(
        SameValue(profile->of(FieldModel::ThinTurn)[at], FieldAt(coil_, 0, 0, profile->z.at(i))));
  }
  const FieldValue& centre = profile->winding[12];
  EXPECT_NEAR(static_cast<double>(centre.Bz), static_cast<double>(WindingB0(coil_)),
              1e-12 * static_cast<double>(centre.Bz));
  EXPECT_LT(centre.Bz, 0.9L * profile->values[12].Bz);
}

struct ReadOutCase {
  const char* where;
  long double x, y, z;
  // Which of Bx, By, Bz, |B| and the angle the coil's symmetry makes zero.
  std::array<bool, 5> zero;
};

class WindingReadOutsTest : public ::testing::TestWithParam<ReadOutCase> {
 protected:
  void SetUp() override { SetArithmeticMode(); }
};

// The five texts are the winding's field at the point, in the read-outs'
// format: four digits of the value, "0" where a component is nothing.
TEST_P(WindingReadOutsTest, ShowTheWindingsFieldAtThePoint) {
  const ReadOutCase& c = GetParam();
  CoilModel coil = test::ComputedCompactCoil();
  coil.x = c.x;
  coil.y = c.y;
  coil.z = c.z;
  const FieldComponents b = WindingField(coil, c.x, c.y, c.z, coil.I);
  const long double modulus = ModulusOf(b);
  const std::array<WindingReadOut, 5> texts = WindingReadOuts(coil);
  const long double values[] = {b.Bx, b.By, b.Bz, modulus, AngleOf(b)};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_STREQ(texts[i].control, kWindingReadOutControls[i]);
    const std::string& text = texts[i].text;
    if (c.zero[i]) {
      EXPECT_EQ(text, "0") << i;
      continue;
    }
    ASSERT_NE(text, "0") << i;
    const double shown = static_cast<double>(ParseNumber(text));
    EXPECT_NEAR(shown, static_cast<double>(values[i]),
                5e-4 * std::fabs(static_cast<double>(values[i])))
        << i << ": " << text;
    EXPECT_EQ(text, FormatResult(ParseNumber(text))) << i;
  }
  EXPECT_EQ(texts[3].text, FormatResult(modulus));
}

INSTANTIATE_TEST_SUITE_P(
    Points, WindingReadOutsTest,
    ::testing::Values(ReadOutCase{"centre", 0, 0, 0, {true, true, false, false, true}},
                      ReadOutCase{"axis", 0, 0, 0.02L, {true, true, false, false, true}},
                      // In the copper, on the mean turn's side where the thin turn faults.
                      ReadOutCase{"copper", 0.025L, 0, 0.01L, {false, true, false, false, false}},
                      ReadOutCase{"copper face", 0.03L, 0.01L, 0.015L, {}},
                      ReadOutCase{"outside", 0.05L, -0.03L, 0.04L, {}}),
    [](const ::testing::TestParamInfo<ReadOutCase>& testCase) {
      std::string name = testCase.param.where;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace tolvex
