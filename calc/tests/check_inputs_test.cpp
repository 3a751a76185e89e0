#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "arithmetic_mode.h"
#include "coil.h"
#include "default_coil.h"
#include "extended_limits.h"
#include "extended_literal.h"
#include "figures.h"

namespace tolvex {
namespace {

using test::PrintTo;
using test::operator""_ext;

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kMax = test::kExtendedMax;

const char* const kA1 = "Введите a1 > 0";
const char* const kA2 = "Введите a2 > a1";
const char* const kB2 = "Введите b2 > a2 - a1";
const char* const kH = "Введите H > 0";
const char* const kD = "Введите D > 0";
const char* const kDWall = "Введите D < (a2 - a1)/2";
const char* const kDH = "Введите D < H";
const char* const kLambdaPositive = "Введите Lambda > 0";
const char* const kLambdaBelowOne = "Введите Lambda < 1";
const char* const kRoe = "Введите Roe > 0";
const char* const kRo = "Введите Ro > 0";

using test::DefaultInputs;

// The checks run under the calculator's arithmetic mode.
class CheckInputsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetArithmeticMode(); }
};

TEST_F(CheckInputsTest, DefaultInputsPass) {
  EXPECT_EQ(CheckInputs(DefaultInputs()), std::nullopt);
}

struct SingleFailure {
  const char* name;
  std::function<void(CoilModel&)> change;
  const char* message;
};

// One input changed from the defaults, failing the check that reads it, also
// when it is not a number.
const SingleFailure kSingleFailures[] = {
    {"a1 zero", [](CoilModel& m) { m.a1 = 0; }, kA1},
    {"a1 negative", [](CoilModel& m) { m.a1 = -0.99_ext; }, kA1},
    {"a1 NaN", [](CoilModel& m) { m.a1 = kNaN; }, kA1},
    {"a2 equal to a1", [](CoilModel& m) { m.a2 = m.a1; }, kA2},
    {"a2 below a1", [](CoilModel& m) { m.a2 = 0.5L; }, kA2},
    {"a2 NaN", [](CoilModel& m) { m.a2 = kNaN; }, kA2},
    // A comparison, not a difference: inf - inf would be invalid.
    {"a1 and a2 infinite",
     [](CoilModel& m) {
       m.a1 = kInf;
       m.a2 = kInf;
     },
     kA2},
    {"b2 below the wall", [](CoilModel& m) { m.b2 = 0.01_ext; }, kB2},
    {"b2 NaN", [](CoilModel& m) { m.b2 = kNaN; }, kB2},
    // Exactly, the hole is 2^-60 wide; but b2 - a2 rounds to -1024, so the
    // sum formed as written is 0 (b2 - (a2 - a1) would have been 2^-60).
    {"hole lost in the rounding of b2 - a2",
     [](CoilModel& m) {
       m.a1 = 1024;
       m.a2 = 1024.5L;
       m.b2 = 0.5L + std::ldexp(1.0L, -60);
     },
     kB2},
    {"H zero", [](CoilModel& m) { m.H = 0; }, kH},
    {"H NaN", [](CoilModel& m) { m.H = kNaN; }, kH},
    {"D zero", [](CoilModel& m) { m.D = 0; }, kD},
    {"D negative", [](CoilModel& m) { m.D = -0.001_ext; }, kD},
    {"D NaN", [](CoilModel& m) { m.D = kNaN; }, kD},
    {"D thicker than the wall", [](CoilModel& m) { m.D = 0.011_ext; }, kDWall},
    {"D thicker than H", [](CoilModel& m) { m.H = 0.0005_ext; }, kDH},
    {"Lambda zero", [](CoilModel& m) { m.Lambda = 0; }, kLambdaPositive},
    {"Lambda NaN", [](CoilModel& m) { m.Lambda = kNaN; }, kLambdaPositive},
    {"Lambda one", [](CoilModel& m) { m.Lambda = 1; }, kLambdaBelowOne},
    {"Lambda above one", [](CoilModel& m) { m.Lambda = 1.5L; }, kLambdaBelowOne},
    {"Roe zero", [](CoilModel& m) { m.Roe = 0; }, kRoe},
    {"Roe negative", [](CoilModel& m) { m.Roe = -1.67E-8_ext; }, kRoe},
    {"Roe NaN", [](CoilModel& m) { m.Roe = kNaN; }, kRoe},
    {"Ro zero", [](CoilModel& m) { m.Ro = 0; }, kRo},
    {"Ro NaN", [](CoilModel& m) { m.Ro = kNaN; }, kRo},
};

class CheckInputsSingleTest : public ::testing::TestWithParam<SingleFailure> {
 protected:
  void SetUp() override { SetArithmeticMode(); }
};

TEST_P(CheckInputsSingleTest, NamesTheViolatedCondition) {
  CoilModel m = DefaultInputs();
  GetParam().change(m);
  EXPECT_EQ(CheckInputs(m), std::optional<std::string>(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(OneInput, CheckInputsSingleTest, ::testing::ValuesIn(kSingleFailures),
                         test::CaseName<SingleFailure>);

// Breaking the checks from the last to the first, one more each time: the
// message always names the newest, earliest violation although every later
// check fails too, so the checks run in this order and stop at the first.
TEST_F(CheckInputsTest, FirstFailingCheckWins) {
  const SingleFailure chain[] = {
      {"", [](CoilModel& m) { m.Ro = 0; }, kRo},
      {"", [](CoilModel& m) { m.Roe = 0; }, kRoe},
      {"", [](CoilModel& m) { m.Lambda = 1; }, kLambdaBelowOne},
      {"", [](CoilModel& m) { m.Lambda = 0; }, kLambdaPositive},
      {"", [](CoilModel& m) { m.H = 0.0005_ext; }, kDH},
      {"", [](CoilModel& m) { m.D = 0.011_ext; }, kDWall},
      {"", [](CoilModel& m) { m.D = 0; }, kD},
      {"", [](CoilModel& m) { m.H = 0; }, kH},
      {"", [](CoilModel& m) { m.b2 = 0.01_ext; }, kB2},
      {"", [](CoilModel& m) { m.a2 = 0.5L; }, kA2},
      {"", [](CoilModel& m) { m.a1 = 0; }, kA1},
  };
  CoilModel m = DefaultInputs();
  for (const SingleFailure& step : chain) {
    step.change(m);
    EXPECT_EQ(CheckInputs(m), std::optional<std::string>(step.message));
  }
}

TEST_F(CheckInputsTest, A1ZeroWithHZeroNamesOnlyA1) {
  CoilModel m = DefaultInputs();
  m.a1 = 0;
  m.H = 0;
  EXPECT_EQ(CheckInputs(m), std::optional<std::string>(kA1));
}

// A coil whose sizes are exact in binary, so that the boundaries are met
// exactly: the wall (a2 - a1)/2 = 0.25 and H = 0.25.
CoilModel ExactBoundaryCoil() {
  CoilModel m = DefaultInputs();
  m.a1 = 0.5L;
  m.a2 = 1;
  m.b2 = 1;
  m.H = 0.25L;
  m.D = 0.25L;
  return m;
}

TEST_F(CheckInputsTest, WireAsThickAsTheWallAndAsHighAsTheCoilPasses) {
  EXPECT_EQ(CheckInputs(ExactBoundaryCoil()), std::nullopt);
}

TEST_F(CheckInputsTest, WireOneUlpAboveTheWallOrTheHeightFails) {
  CoilModel thick = ExactBoundaryCoil();
  thick.H = 1;
  thick.D = test::ExtendedNextAfter(0.25L, 1.0L);
  EXPECT_EQ(CheckInputs(thick), std::optional<std::string>(kDWall));

  CoilModel low = ExactBoundaryCoil();
  low.H = test::ExtendedNextAfter(0.25L, 0.0L);
  EXPECT_EQ(CheckInputs(low), std::optional<std::string>(kDH));
}

TEST_F(CheckInputsTest, LambdaJustBelowOnePassesAndOneFails) {
  CoilModel m = DefaultInputs();
  m.Lambda = test::ExtendedNextAfter(1.0L, 0.0L);
  EXPECT_EQ(CheckInputs(m), std::nullopt);
  m.Lambda = 1;
  EXPECT_EQ(CheckInputs(m), std::optional<std::string>(kLambdaBelowOne));
}

TEST_F(CheckInputsTest, HoleWidthExactlyZeroFailsAndOneUlpMorePasses) {
  CoilModel m = DefaultInputs();
  m.a1 = 0.5L;
  m.a2 = 1;
  m.b2 = 0.5L;
  EXPECT_EQ(CheckInputs(m), std::optional<std::string>(kB2));
  m.b2 = test::ExtendedNextAfter(0.5L, 1.0L);
  EXPECT_EQ(CheckInputs(m), std::nullopt);
}

TEST_F(CheckInputsTest, SupplyAndPointAreNotChecked) {
  for (const long double value : {0.0L, -1.0L, kNaN, -kInf}) {
    CoilModel m = DefaultInputs();
    m.U = value;
    m.I = value;
    m.x = value;
    m.y = value;
    m.z = value;
    EXPECT_EQ(CheckInputs(m), std::nullopt) << value;
  }
}

// The hole width and the wall are formed in checked arithmetic.
TEST_F(CheckInputsTest, HoleWidthOfInfiniteSizesIsAnInvalidOperation) {
  CoilModel m = DefaultInputs();
  m.a2 = kInf;
  m.b2 = kInf;
  EXPECT_THROW(CheckInputs(m), EInvalidOp);
}

TEST_F(CheckInputsTest, HoleWidthBeyondTheRangeIsAnOverflow) {
  CoilModel m = DefaultInputs();
  m.a2 = kMax;
  m.b2 = -kMax;
  EXPECT_THROW(CheckInputs(m), EOverflow);
}

}  // namespace
}  // namespace tolvex
