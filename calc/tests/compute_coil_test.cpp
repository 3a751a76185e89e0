/*
 * Runs ComputeCoil on small variations of one default coil and checks what it writes into the
 * CoilModel. A test takes DefaultInputs, changes a few fields and, in most tests, has CheckInputs
 * accept them before ComputeCoil fills in the results in place. Results are compared either to a
 * number of significant digits against written figures, or bit for bit between two runs. The
 * parameterised tests at the end force a fault at a chosen step and use a sentinel to see which
 * results were already stored. The arithmetic mode is set before each test, and the arithmetic
 * state is reset after an expected fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arithmetic_mode.h"
#include "coil.h"
#include "default_coil.h"
#include "extended_literal.h"
#include "figures.h"

namespace tolvex {
namespace {

using test::PrintTo;
using test::operator""_ext;

using test::DefaultInputs;
using test::SameBits;
using test::Significant;

using Quantity = long double CoilModel::*;

// One row of an expected-results table; the member pointer lets a single loop read any result of
// the model.
struct Figure {
  const char* name;
  Quantity quantity;
  const char* figure;  // as written, with `digits` significant digits
  int digits;
};

class ComputeCoilTest : public ::testing::Test {
 protected:
  void SetUp() override { SetArithmeticMode(); }

  // Takes the model by value, so the caller's inputs stay as they were. The check is an EXPECT
  // because an ASSERT cannot be used in a function that returns a value; refused inputs are
  // recorded as a failure and still computed.
  static CoilModel Computed(CoilModel m, SourceKind source) {
    EXPECT_EQ(CheckInputs(m), std::nullopt);
    ComputeCoil(m, source);
    return m;
  }

  // The written figure goes through Significant as well, so "0.99" at 4 digits needs no padding to
  // match.
  static void ExpectFigures(const CoilModel& m, const std::vector<Figure>& figures) {
    for (const Figure& f : figures) {
      EXPECT_EQ(Significant(m.*(f.quantity), f.digits), Significant(f.figure, f.digits)) << f.name;
    }
  }
};

TEST_F(ComputeCoilTest, DefaultInputsGiveTheKnownFigures) {
  // The figures can be checked against each other: 0.05130158 A times 19.49 ohm is the 1 V
  // supplied, and j / jcond = 3.919E4 / 6.532E4 is the packing of 0.6.
  const CoilModel m = Computed(DefaultInputs(), SourceKind::VoltageSource);
  ExpectFigures(m, {
                       {"b1", &CoilModel::b1, "0.99", 4},
                       {"aAvg", &CoilModel::aAvg, "1", 4},
                       {"bAvg", &CoilModel::bAvg, "1", 4},
                       {"N", &CoilModel::N, "229.1831", 7},
                       {"R", &CoilModel::R, "19.49", 4},
                       {"I", &CoilModel::I, "0.05130158", 7},
                       {"j", &CoilModel::j, "3.919E4", 4},
                       {"jcond", &CoilModel::jcond, "6.532E4", 4},
                       {"P", &CoilModel::P, "0.05130", 4},
                       {"B0", &CoilModel::B0, "1.330E-5", 4},
                       {"K0", &CoilModel::K0, "2.593E-4", 4},
                       {"m", &CoilModel::m, "6.264", 4},
                   });
  EXPECT_EQ(m.U, 1.0L) << "the given voltage stays";
}

TEST_F(ComputeCoilTest, CurrentSourceDerivesTheVoltage) {
  const CoilModel voltage = Computed(DefaultInputs(), SourceKind::VoltageSource);
  CoilModel in = DefaultInputs();
  // Cleared so that the 19.49 expected for U can only come from the calculation. With 1 A the
  // voltage and the power both equal the resistance in number.
  in.U = 0;
  in.I = 1;
  const CoilModel m = Computed(in, SourceKind::CurrentSource);
  ExpectFigures(m, {
                       {"U", &CoilModel::U, "19.49", 4},
                       {"j", &CoilModel::j, "7.639E5", 4},
                       {"jcond", &CoilModel::jcond, "1.273E6", 4},
                       {"P", &CoilModel::P, "19.49", 4},
                       {"B0", &CoilModel::B0, "2.593E-4", 4},
                       {"K0", &CoilModel::K0, "2.593E-4", 4},
                   });
  EXPECT_EQ(m.I, 1.0L) << "the given current stays";
  // With one ampere B0 is K0 to the last bit: the only difference of their
  // formulas is the factor I.
  EXPECT_TRUE(SameBits(m.B0, m.K0));
  // The geometry does not depend on the source.
  for (const Quantity q : {&CoilModel::N, &CoilModel::R, &CoilModel::aAvg, &CoilModel::bAvg,
                           &CoilModel::b1, &CoilModel::K0, &CoilModel::m}) {
    EXPECT_TRUE(SameBits(m.*q, voltage.*q));
  }
}

// K0 must not be obtained as B0 / I, which would be 0 / 0 here.
TEST_F(ComputeCoilTest, ZeroVoltageGivesZeroCurrentAndTheSameK0) {
  const CoilModel one = Computed(DefaultInputs(), SourceKind::VoltageSource);
  CoilModel in = DefaultInputs();
  in.U = 0;
  const CoilModel m = Computed(in, SourceKind::VoltageSource);
  for (const Quantity q :
       {&CoilModel::I, &CoilModel::j, &CoilModel::jcond, &CoilModel::P, &CoilModel::B0}) {
    EXPECT_TRUE(SameBits(m.*q, 0.0L)) << m.*q;
  }
  EXPECT_TRUE(SameBits(m.K0, one.K0));
  EXPECT_EQ(Significant(m.K0, 4), Significant("2.593E-4", 4));
}

TEST_F(ComputeCoilTest, NegativeVoltageMirrorsTheCurrentButNotThePower) {
  const CoilModel one = Computed(DefaultInputs(), SourceKind::VoltageSource);
  CoilModel in = DefaultInputs();
  in.U = -1;
  const CoilModel m = Computed(in, SourceKind::VoltageSource);
  EXPECT_EQ(Significant(m.I, 4), Significant("-0.05130", 4));
  EXPECT_EQ(Significant(m.P, 4), Significant("0.05130", 4));
  // Changing the sign of the supply may flip signs but not alter any rounding, hence the bitwise
  // comparison. P is left out because it is even in the current.
  for (const Quantity q : {&CoilModel::I, &CoilModel::j, &CoilModel::jcond, &CoilModel::B0}) {
    EXPECT_LT(m.*q, 0);
    EXPECT_TRUE(SameBits(m.*q, -(one.*q)));
  }
  EXPECT_TRUE(SameBits(m.P, one.P));
  EXPECT_TRUE(SameBits(m.K0, one.K0));
}

TEST_F(ComputeCoilTest, B0IsK0TimesTheCurrentUpToRounding) {
  const CoilModel m = Computed(DefaultInputs(), SourceKind::VoltageSource);
  // The product here is rounded once more than the stored values, so a difference of two last
  // places is allowed.
  EXPECT_LE(test::UlpsApart(m.K0 * m.I, m.B0), 2);
}

TEST_F(ComputeCoilTest, HoleWidthIsFormedInTheOrderWritten) {
  // b2 - a2 is -1024 + 2^-52 + 2^-60, which rounds to -1024 + 2^-52; adding
  // a1 leaves 2^-52. Forming the wall first would keep the 2^-60.
  CoilModel in = DefaultInputs();
  in.a1 = 1024;
  in.a2 = 1024.5L;
  // The bits run from 2^-1 to 2^-60 and fit in 64 significant bits, so b2 itself is exact. Just
  // below 1024 the values are 2^-54 apart, which keeps the 2^-52 and loses the 2^-60.
  in.b2 = 0.5L + std::ldexp(1.0L, -52) + std::ldexp(1.0L, -60);
  const CoilModel m = Computed(in, SourceKind::VoltageSource);
  EXPECT_EQ(m.b1, std::ldexp(1.0L, -52));
}

// The results in the order ComputeCoil writes them; the supply quantity is
// the one the source kind derives.
std::vector<std::pair<const char*, Quantity>> WriteOrder(SourceKind source) {
  // The position in this list, counted from 1, is what failingStep refers to, so the two must
  // change together. The given supply quantity is absent, which keeps the sentinel from
  // overwriting an input.
  return {{"N", &CoilModel::N},
          {"R", &CoilModel::R},
          {"aAvg", &CoilModel::aAvg},
          {"bAvg", &CoilModel::bAvg},
          {"b1", &CoilModel::b1},
          source == SourceKind::VoltageSource ? std::pair{"I", &CoilModel::I}
                                              : std::pair{"U", &CoilModel::U},
          {"j", &CoilModel::j},
          {"jcond", &CoilModel::jcond},
          {"P", &CoilModel::P},
          {"B0", &CoilModel::B0},
          {"K0", &CoilModel::K0},
          {"m", &CoilModel::m}};
}

struct InterruptedCase {
  const char* name;
  std::function<void(CoilModel&)> change;
  SourceKind source;
  // Results before this step must be new, this one and later ones untouched. For example, 1E4931 A
  // times 19.49 ohm passes the largest value, about 1.19E4932, at step 6; 5E4930 A gives a finite
  // 9.7E4931 V and fails only at j, step 7.
  int failingStep;  // 1 for N ... 12 for m
  const char* errorClass;
  const char* message;
};

constexpr auto kVoltage = SourceKind::VoltageSource;
constexpr auto kCurrent = SourceKind::CurrentSource;
const char* const kZeroDivide = "Floating point division by zero";
const char* const kOverflow = "Floating point overflow";

// Inputs that pass every check and still run out of the extended range, one
// for each step that can fail.
const InterruptedCase kInterruptedCases[] = {
    // D^2 underflows to zero.
    {"wire of 1E-2480", [](CoilModel& m) { m.D = 1E-2480_ext; }, kVoltage, 1, "EZeroDivide",
     kZeroDivide},
    // D^2 is denormal, N beyond the range.
    {"wire of 1E-2470", [](CoilModel& m) { m.D = 1E-2470_ext; }, kVoltage, 1, "EOverflow",
     kOverflow},
    // N is finite, D^4 underflows to zero.
    {"wire of 1E-1300", [](CoilModel& m) { m.D = 1E-1300_ext; }, kVoltage, 2, "EZeroDivide",
     kZeroDivide},
    {"current of 1E4931", [](CoilModel& m) { m.I = 1E4931_ext; }, kCurrent, 6, "EOverflow",
     kOverflow},
    {"current of 5E4930", [](CoilModel& m) { m.I = 5E4930_ext; }, kCurrent, 7, "EOverflow",
     kOverflow},
    {"current of 1E2470", [](CoilModel& m) { m.I = 1E2470_ext; }, kCurrent, 9, "EOverflow",
     kOverflow},
    // A turn so large that aAvg^2 overflows, with a wall thin enough for R
    // to stay finite; P underflows to zero on the way, silently.
    {"turn of 2E2466",
     [](CoilModel& m) {
       m.a1 = 2E2466_ext;
       // This adds 32 to 64 units in the last place of a1, so a2 remains distinct from a1 after
       // rounding.
       m.a2 = m.a1 + std::ldexp(m.a1, -58);
       // With b2 equal to a2, b1 comes out as exactly a1.
       m.b2 = m.a2;
     },
     kVoltage, 10, "EOverflow", kOverflow},
};

class ComputeCoilInterruptedTest : public ::testing::TestWithParam<InterruptedCase> {
 protected:
  void SetUp() override { SetArithmeticMode(); }
  void TearDown() override { ResetArithmeticState(); }
};

TEST_P(ComputeCoilInterruptedTest, KeepsEarlierResultsNewAndLaterOnesAsTheyWere) {
  const InterruptedCase& c = GetParam();
  constexpr long double kSentinel = -7.25E77_ext;
  CoilModel m = DefaultInputs();
  c.change(m);
  // Stops the case if the inputs are refused, since the fault has to arise in the calculation
  // itself.
  ASSERT_EQ(CheckInputs(m), std::nullopt);
  const auto order = WriteOrder(c.source);
  // Done after the change and the check, and only to results, so the inputs of the case survive.
  for (const auto& [name, q] : order) m.*q = kSentinel;
  const CoilModel before = m;

  // Both stay empty if nothing is thrown, so the comparisons below fail too.
  std::string errorClass;
  std::string message;
  try {
    ComputeCoil(m, c.source);
    ADD_FAILURE() << "no fault";
  } catch (const Error& e) {
    errorClass = e.className();
    message = e.what();
  }
  EXPECT_EQ(errorClass, c.errorClass);
  EXPECT_EQ(message, c.message);

  for (int step = 1; step <= static_cast<int>(order.size()); ++step) {
    const auto& [name, q] = order[step - 1];
    // With failingStep 9, N through jcond must differ from the sentinel, while P, B0, K0 and m
    // must still hold it.
    if (step < c.failingStep) {
      EXPECT_NE(m.*q, kSentinel) << name << " should be new";
    } else {
      EXPECT_EQ(m.*q, kSentinel) << name << " should be unchanged";
    }
  }
  for (const Quantity input : {&CoilModel::a1, &CoilModel::a2, &CoilModel::b2, &CoilModel::H,
                               &CoilModel::D, &CoilModel::Lambda, &CoilModel::Roe, &CoilModel::Ro,
                               &CoilModel::x, &CoilModel::y, &CoilModel::z}) {
    EXPECT_TRUE(SameBits(m.*input, before.*input));
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, ComputeCoilInterruptedTest, ::testing::ValuesIn(kInterruptedCases),
                         test::CaseName<InterruptedCase>);

TEST_F(ComputeCoilTest, ThinWireStoresAHugeFiniteTurnCount) {
  // N grows as 1/D^2 from the 229.1831 turns of a 1 mm wire.
  CoilModel m = DefaultInputs();
  m.D = 1E-1300_ext;
  // N is stored before the division for R fails, so it can still be read from m. Its value is
  // 229.1831 times (1E-3 / 1E-1300)^2, or 1E2594.
  EXPECT_THROW(ComputeCoil(m, SourceKind::VoltageSource), EZeroDivide);
  ResetArithmeticState();
  EXPECT_EQ(Significant(m.N, 7), Significant("2.291831E2596", 7));
}

}  // namespace
}  // namespace tolvex
