#include "inductance_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands.h"
#include "decimal_mark.h"
#include "extended_format.h"
#include "fake_form.h"
#include "inductance.h"

namespace tolvex::cli {
namespace {

bool SameBits(long double a, long double b) { return FieldsOf(a) == FieldsOf(b); }

// The window's start coil, computed.
CoilModel StartCoil() {
  LoadDecimalMarkFrom(".");
  test::FakeForm form;
  CoilModel coil;
  Calculate(form, coil);
  return coil;
}

struct KeyCase {
  const char* name;
  long double CoilModel::*quantity;
};

class InductanceCacheKeyTest : public ::testing::TestWithParam<KeyCase> {};

// A coil a few units in the last place away in any quantity the inductance
// reads, too few for a double to tell, is another coil: it gets its own
// inductance, not the one kept.
TEST_P(InductanceCacheKeyTest, TellsCoilsApartByEveryQuantityTheInductanceReads) {
  const CoilModel start = StartCoil();
  CoilModel neighbour = start;
  long double& quantity = neighbour.*GetParam().quantity;
  quantity += std::ldexp(quantity, -58);
  ASSERT_EQ(static_cast<double>(quantity), static_cast<double>(start.*GetParam().quantity));
  InductanceCache cache;
  const long double kept = cache.InductanceOf(start);
  const long double other = cache.InductanceOf(neighbour);
  EXPECT_TRUE(SameBits(other, CalcWindingInductance(neighbour)));
  EXPECT_FALSE(SameBits(other, kept));
  EXPECT_TRUE(SameBits(cache.InductanceOf(start), kept));
}

INSTANTIATE_TEST_SUITE_P(Cases, InductanceCacheKeyTest,
                         ::testing::Values(KeyCase{"a1", &CoilModel::a1},
                                           KeyCase{"a2", &CoilModel::a2},
                                           KeyCase{"b1", &CoilModel::b1},
                                           KeyCase{"H", &CoilModel::H},
                                           KeyCase{"N", &CoilModel::N}),
                         [](const auto& row) { return std::string(row.param.name); });

// One coil more than are kept: each answer is still its own coil's, whether
// kept, pushed out or computed again.
TEST(InductanceCacheTest, AnswersEachCoilOfALongRunWithItsOwnInductance) {
  std::vector<CoilModel> coils;
  std::vector<long double> fresh;
  for (int i = 0; i < 9; ++i) {
    CoilModel coil = StartCoil();
    coil.N *= 1 + i / 8.0L;
    coils.push_back(coil);
    fresh.push_back(CalcWindingInductance(coil));
  }
  InductanceCache cache;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < coils.size(); ++i) {
      EXPECT_TRUE(SameBits(cache.InductanceOf(coils[i]), fresh[i])) << i;
      EXPECT_TRUE(SameBits(cache.InductanceOf(coils[0]), fresh[0])) << i;
    }
  }
}

}  // namespace
}  // namespace tolvex::cli
