#include "turn_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "arithmetic_mode.h"
#include "coil.h"
#include "constants.h"
#include "default_coil.h"
#include "extended_literal.h"
#include "figures.h"

namespace tolvex {
namespace {

using test::PrintTo;
using test::operator""_ext;

using test::RelativeError;
using test::SameBits;
using test::Significant;
using test::UlpsApart;

// A turn of 4 x 8 cm with 100 turns and one ampere, so that the common
// factor K is 1E-5 up to the last bits.
CoilModel SmallTurn(long double I = 1) {
  CoilModel m;
  m.N = 100;
  m.aAvg = 0.04_ext;
  m.bAvg = 0.08_ext;
  m.I = I;
  return m;
}

struct Point {
  long double x, y, z;
};

struct FieldAt {
  long double Bx, By, Bz, Bmod, Fi;
};

FieldAt Field(const CoilModel& m, Point p) {
  return {CalcBx(m, p.x, p.y, p.z, m.I), CalcBy(m, p.x, p.y, p.z, m.I),
          CalcBz(m, p.x, p.y, p.z, m.I), CalcBmod(m, p.x, p.y, p.z, m.I), CalcFi(m, p.x, p.y, p.z)};
}

class TurnFieldTest : public ::testing::Test {
 protected:
  void SetUp() override { SetArithmeticMode(); }
  void TearDown() override { ResetArithmeticState(); }
  const CoilModel turn_ = SmallTurn();
};

// ---------------------------------------------------------------------------
// Reference figures of the small turn, to seven significant digits.

struct FieldRow {
  const char* name;
  Point p;
  const char* Bx;
  const char* By;
  const char* Bz;
  const char* Bmod;
  const char* Fi;
};

const FieldRow kSmallTurnRows[] = {
    {"centre", {0, 0, 0}, "0", "0", "2.236068E-3", "2.236068E-3", "0"},
    {"axis above", {0, 0, 0.04_ext}, "0", "0", "4.333333E-4", "4.333333E-4", "0"},
    {"axis below", {0, 0, -0.04_ext}, "0", "0", "4.333333E-4", "4.333333E-4", "0"},
    {"inside above",
     {0.01_ext, 0.02_ext, 0.03_ext},
     "2.186026E-4",
     "1.722302E-4",
     "5.626766E-4",
     "6.277382E-4",
     "26.31693"},
    {"inside below",
     {0.01_ext, 0.02_ext, -0.03_ext},
     "-2.186026E-4",
     "-1.722302E-4",
     "5.626766E-4",
     "6.277382E-4",
     "26.31693"},
    {"beyond S2",
     {0.05_ext, 0, 0.01_ext},
     "1.371983E-4",
     "0",
     "-2.042082E-4",
     "2.460170E-4",
     "146.1046"},
    {"beyond S3",
     {0, 0.05_ext, 0.01_ext},
     "0",
     "8.112364E-4",
     "-3.193580E-4",
     "8.718338E-4",
     "111.4880"},
    {"outside below",
     {0.03_ext, 0.05_ext, -0.02_ext},
     "-1.783096E-4",
     "-1.931691E-4",
     "-5.784123E-5",
     "2.691732E-4",
     "102.4088"},
    {"just above S2",
     {0.02_ext, 0, 0.001_ext},
     "1.998492E-2",
     "0",
     "7.065547E-4",
     "1.999741E-2",
     "87.97519"},
    {"in plane outside", {0.1_ext, 0, 0}, "0", "0", "-3.197072E-5", "3.197072E-5", "180"},
};

class SmallTurnTableTest : public ::testing::TestWithParam<FieldRow> {
 protected:
  void SetUp() override { SetArithmeticMode(); }
};

TEST_P(SmallTurnTableTest, MatchesTheReferenceToSevenDigits) {
  const FieldRow& row = GetParam();
  const FieldAt f = Field(SmallTurn(), row.p);
  EXPECT_EQ(Significant(f.Bx, 7), Significant(row.Bx, 7)) << "Bx";
  EXPECT_EQ(Significant(f.By, 7), Significant(row.By, 7)) << "By";
  EXPECT_EQ(Significant(f.Bz, 7), Significant(row.Bz, 7)) << "Bz";
  EXPECT_EQ(Significant(f.Bmod, 7), Significant(row.Bmod, 7)) << "Bmod";
  EXPECT_EQ(Significant(f.Fi, 7), Significant(row.Fi, 7)) << "Fi";
}

// The command evaluates the components once and forms the modulus and the
// angle from them: the same bits as the five operations one by one.
TEST_P(SmallTurnTableTest, ComponentsTogetherGiveTheSameBits) {
  const Point p = GetParam().p;
  for (const long double I : {1.0L, -1.0L, 0.0L}) {
    const CoilModel m = SmallTurn(I);
    const FieldComponents b = CalcComponents(m, p.x, p.y, p.z, m.I);
    EXPECT_TRUE(SameBits(b.Bx, CalcBx(m, p.x, p.y, p.z, m.I)));
    EXPECT_TRUE(SameBits(b.By, CalcBy(m, p.x, p.y, p.z, m.I)));
    EXPECT_TRUE(SameBits(b.Bz, CalcBz(m, p.x, p.y, p.z, m.I)));
    EXPECT_TRUE(SameBits(ModulusOf(b), CalcBmod(m, p.x, p.y, p.z, m.I)));
    EXPECT_TRUE(SameBits(AngleOf(b), CalcFi(m, p.x, p.y, p.z)));
  }
}

INSTANTIATE_TEST_SUITE_P(SmallTurn, SmallTurnTableTest, ::testing::ValuesIn(kSmallTurnRows),
                         test::CaseName<FieldRow>);

TEST_F(TurnFieldTest, CentreAndAxisMatchTheirExactValuesToTheLastBits) {
  // sqrt(a^2 + b^2) * 2 K / (a b / 4) with K = 1E-5: sqrt(5) * 1E-3; on the
  // axis at z = a: 13/3 * 1E-4.
  EXPECT_LE(UlpsApart(CalcBz(turn_, 0, 0, 0, 1), std::sqrt(5.0L) * 1E-3_ext), 8);
  EXPECT_LE(UlpsApart(CalcBz(turn_, 0, 0, 0.04_ext, 1), 13.0L / 3 * 1E-4_ext), 8);
}

TEST_F(TurnFieldTest, ReversedCurrentReversesEveryComponentExactly) {
  const CoilModel reversed = SmallTurn(-1);
  for (const FieldRow& row : kSmallTurnRows) {
    const FieldAt forward = Field(turn_, row.p);
    const FieldAt backward = Field(reversed, row.p);
    // Equal as numbers: a zero component is a sum of zeros, whose sign
    // does not follow the current.
    EXPECT_EQ(backward.Bx, -forward.Bx) << row.name;
    EXPECT_EQ(backward.By, -forward.By) << row.name;
    EXPECT_EQ(backward.Bz, -forward.Bz) << row.name;
    EXPECT_EQ(backward.Bmod, forward.Bmod) << row.name;
  }
  EXPECT_EQ(CalcFi(reversed, 0, 0, 0), 180);
  EXPECT_EQ(Significant(CalcFi(reversed, 0.01_ext, 0.02_ext, 0.03_ext), 7),
            Significant("153.6831", 7));
}

TEST_F(TurnFieldTest, ZeroCurrentGivesNoFieldAndTheNoFieldAngle) {
  const CoilModel off = SmallTurn(0);
  for (const FieldRow& row : kSmallTurnRows) {
    const FieldAt f = Field(off, row.p);
    EXPECT_EQ(f.Bx, 0) << row.name;
    EXPECT_EQ(f.By, 0) << row.name;
    EXPECT_EQ(f.Bz, 0) << row.name;
    EXPECT_EQ(f.Bmod, 0) << row.name;
    EXPECT_EQ(f.Fi, 360) << row.name;
  }
}

// ---------------------------------------------------------------------------
// The window's default coil.

class DefaultCoilFieldTest : public TurnFieldTest {
 protected:
  void SetUp() override {
    TurnFieldTest::SetUp();
    coil_ = test::DefaultInputs();
    ComputeCoil(coil_, SourceKind::VoltageSource);
  }
  CoilModel coil_;
};

TEST_F(DefaultCoilFieldTest, CentreFieldIsAlongTheAxisAndAgreesWithB0) {
  const FieldAt f = Field(coil_, {0, 0, 0});
  EXPECT_TRUE(SameBits(f.Bx, 0));
  EXPECT_TRUE(SameBits(f.By, 0));
  EXPECT_EQ(Significant(f.Bz, 7), Significant("1.330204E-5", 7));
  EXPECT_EQ(f.Bmod, f.Bz);
  EXPECT_EQ(f.Fi, 0);
  // The two formulas round differently: the field exceeds B0 by a couple of
  // units in the last place.
  EXPECT_EQ(Significant(f.Bz - coil_.B0, 2), Significant("1.7E-24", 2));
}

TEST_F(DefaultCoilFieldTest, OffCentrePointMatchesTheReference) {
  const FieldAt f = Field(coil_, {0.2_ext, 0.1_ext, 0.3_ext});
  EXPECT_EQ(Significant(f.Bx, 7), Significant("2.285112E-6", 7));
  EXPECT_EQ(Significant(f.By, 7), Significant("9.880728E-7", 7));
  EXPECT_EQ(Significant(f.Bz, 7), Significant("8.752717E-6", 7));
  EXPECT_EQ(Significant(f.Bmod, 7), Significant("9.099894E-6", 7));
  EXPECT_EQ(Significant(f.Fi, 7), Significant("15.87763", 7));
}

// ---------------------------------------------------------------------------
// Exact zeros and symmetries, bit for bit.

const Point kGenericPoints[] = {
    {0.01_ext, 0.02_ext, 0.03_ext},     {0.05_ext, -0.03_ext, 0.01_ext},
    {-0.013_ext, 0.071_ext, 0.002_ext}, {0.3_ext, 0.2_ext, 0.1_ext},
    {-0.02_ext, 0.1_ext, 0.04_ext},     {0.019_ext, -0.039_ext, 1E-6_ext},
};

TEST_F(TurnFieldTest, MirrorInTheTurnPlaneKeepsBzAndReversesBxBy) {
  for (const Point& p : kGenericPoints) {
    EXPECT_TRUE(SameBits(CalcBz(turn_, p.x, p.y, -p.z, 1), CalcBz(turn_, p.x, p.y, p.z, 1)));
    EXPECT_TRUE(SameBits(CalcBx(turn_, p.x, p.y, -p.z, 1), -CalcBx(turn_, p.x, p.y, p.z, 1)));
    EXPECT_TRUE(SameBits(CalcBy(turn_, p.x, p.y, -p.z, 1), -CalcBy(turn_, p.x, p.y, p.z, 1)));
  }
}

TEST_F(TurnFieldTest, MirrorAcrossYZReversesBxAndKeepsBy) {
  for (const Point& p : kGenericPoints) {
    EXPECT_TRUE(SameBits(CalcBx(turn_, -p.x, p.y, p.z, 1), -CalcBx(turn_, p.x, p.y, p.z, 1)));
    EXPECT_TRUE(SameBits(CalcBy(turn_, -p.x, p.y, p.z, 1), CalcBy(turn_, p.x, p.y, p.z, 1)));
    // Bz adds the same four terms in another order: equal up to rounding.
    EXPECT_LE(UlpsApart(CalcBz(turn_, -p.x, p.y, p.z, 1), CalcBz(turn_, p.x, p.y, p.z, 1)), 16);
  }
}

TEST_F(TurnFieldTest, MirrorAcrossXZReversesByAndKeepsBx) {
  for (const Point& p : kGenericPoints) {
    EXPECT_TRUE(SameBits(CalcBy(turn_, p.x, -p.y, p.z, 1), -CalcBy(turn_, p.x, p.y, p.z, 1)));
    EXPECT_TRUE(SameBits(CalcBx(turn_, p.x, -p.y, p.z, 1), CalcBx(turn_, p.x, p.y, p.z, 1)));
    EXPECT_LE(UlpsApart(CalcBz(turn_, p.x, -p.y, p.z, 1), CalcBz(turn_, p.x, p.y, p.z, 1)), 16);
  }
}

TEST_F(TurnFieldTest, SymmetryPlanesCancelTheirComponentExactly) {
  for (const Point& p : kGenericPoints) {
    EXPECT_EQ(CalcBx(turn_, 0, p.y, p.z, 1), 0) << "x = 0";
    EXPECT_EQ(CalcBy(turn_, p.x, 0, p.z, 1), 0) << "y = 0";
  }
}

TEST_F(TurnFieldTest, TurnPlaneHasAVerticalField) {
  // In the plane z = 0 off the lines of the sides only Bz is left: the angle
  // is 0 inside the turn and 180 outside it.
  const struct {
    Point p;
    long double Fi;
  } cases[] = {
      {{0.01_ext, 0.03_ext, 0}, 0},    {{-0.019_ext, -0.039_ext, 0}, 0},
      {{0.021_ext, 0.01_ext, 0}, 180}, {{0.01_ext, -0.05_ext, 0}, 180},
      {{1.5L, 2.5L, 0}, 180},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalcBx(turn_, c.p.x, c.p.y, c.p.z, 1), 0);
    EXPECT_EQ(CalcBy(turn_, c.p.x, c.p.y, c.p.z, 1), 0);
    EXPECT_EQ(CalcFi(turn_, c.p.x, c.p.y, c.p.z), c.Fi);
  }
}

// ---------------------------------------------------------------------------
// The lines of the sides in the turn plane.

enum Outcome { kZero, kInvalid };

struct SingularCase {
  const char* name;
  Point p;
  Outcome Bx, By, Bz, Bmod, Fi;
};

const SingularCase kSingularCases[] = {
    {"middle of S2", {0.02_ext, 0, 0}, kInvalid, kZero, kInvalid, kInvalid, kInvalid},
    {"line of S2 beyond its end",
     {0.02_ext, 0.3_ext, 0},
     kInvalid,
     kZero,
     kInvalid,
     kInvalid,
     kInvalid},
    {"on S4", {-0.02_ext, -0.01_ext, 0}, kInvalid, kZero, kInvalid, kInvalid, kInvalid},
    {"middle of S3", {0, 0.04_ext, 0}, kZero, kInvalid, kInvalid, kInvalid, kInvalid},
    {"line of S1 beyond its end",
     {-0.1_ext, -0.04_ext, 0},
     kZero,
     kInvalid,
     kInvalid,
     kInvalid,
     kInvalid},
    {"corner", {-0.02_ext, 0.04_ext, 0}, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid},
};

class SingularLineTest : public ::testing::TestWithParam<SingularCase> {
 protected:
  void SetUp() override { SetArithmeticMode(); }
  void TearDown() override { ResetArithmeticState(); }
};

void ExpectOutcome(const char* what, Outcome outcome, const std::function<long double()>& f) {
  if (outcome == kZero) {
    long double v = 1;
    ASSERT_NO_THROW(v = f()) << what;
    EXPECT_EQ(v, 0) << what;
    return;
  }
  std::string message;
  try {
    const long double v = f();
    ADD_FAILURE() << what << " gave " << v;
  } catch (const EInvalidOp& e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Invalid floating point operation") << what;
  ResetArithmeticState();
}

TEST_P(SingularLineTest, RaisesInvalidOperationWhereASideTermIsZeroOverZero) {
  const SingularCase& c = GetParam();
  const CoilModel m = SmallTurn();
  const Point p = c.p;
  ExpectOutcome("Bx", c.Bx, [&] { return CalcBx(m, p.x, p.y, p.z, 1); });
  ExpectOutcome("By", c.By, [&] { return CalcBy(m, p.x, p.y, p.z, 1); });
  ExpectOutcome("Bz", c.Bz, [&] { return CalcBz(m, p.x, p.y, p.z, 1); });
  ExpectOutcome("Bmod", c.Bmod, [&] { return CalcBmod(m, p.x, p.y, p.z, 1); });
  ExpectOutcome("Fi", c.Fi, [&] { return CalcFi(m, p.x, p.y, p.z); });
  // Together, they fail wherever the modulus does.
  ExpectOutcome("components", c.Bmod, [&] { return CalcComponents(m, p.x, p.y, p.z, 1).Bz; });
}

INSTANTIATE_TEST_SUITE_P(Lines, SingularLineTest, ::testing::ValuesIn(kSingularCases),
                         test::CaseName<SingularCase>);

TEST_F(TurnFieldTest, CoordinateBeyondTheSquarableRangeOverflows) {
  EXPECT_THROW(CalcBz(turn_, 2E2466_ext, 0, 0.01_ext, 1), EOverflow);
  ResetArithmeticState();
  EXPECT_THROW(CalcBx(turn_, 0, 0, -2E2466_ext, 1), EOverflow);
}

// ---------------------------------------------------------------------------
// The angle where Bz is exactly zero.
//
// The points are the first of consecutive extended values across a sign
// change of Bz at which the sum of the four terms cancels exactly; each is
// checked to be such a point before its angle is read.

struct ZeroBzCase {
  const char* name;
  Point p;
  bool BxZero, ByZero;
};

const ZeroBzCase kZeroBzCases[] = {
    {"plane x = 0", {0, 0xf.b1e838cd2a5527cp-8L, 0xd.d2f1a9fbe76c8b4p-9L}, true, false},
    {"plane y = 0", {0xb.1d5d450468f36b1p-9L, 0, 0xe.5604189374bc6a8p-11L}, false, true},
    {"off both planes",
     {0xf.413c673091b819fp-9L, 0xf.5c28f5c28f5c28fp-9L, 0x8.b4395810624dd2fp-9L},
     false,
     false},
};

class ZeroBzAngleTest : public ::testing::TestWithParam<ZeroBzCase> {
 protected:
  void SetUp() override { SetArithmeticMode(); }
};

// A field in the plane of the turn is at 90 degrees to the axis, also when
// one of its two components vanishes; 360 belongs to "no field at all".
TEST_P(ZeroBzAngleTest, HorizontalFieldIsAtNinetyDegrees) {
  const ZeroBzCase& c = GetParam();
  const CoilModel m = SmallTurn();
  const FieldAt f = Field(m, c.p);
  ASSERT_EQ(f.Bz, 0);
  ASSERT_EQ(f.Bx == 0, c.BxZero);
  ASSERT_EQ(f.By == 0, c.ByZero);
  EXPECT_EQ(f.Fi, 90);
}

INSTANTIATE_TEST_SUITE_P(ExactZero, ZeroBzAngleTest, ::testing::ValuesIn(kZeroBzCases),
                         test::CaseName<ZeroBzCase>);

TEST_F(TurnFieldTest, NearlyHorizontalFieldExceedsNinetyByTheHeldPi) {
  // Just above the middle of S2 the field is almost along +X with a small
  // positive Bz: the angle tends to 90 * pi / PI_APPROX, not to 90.
  EXPECT_EQ(Significant(CalcFi(turn_, 0.02_ext, 0, 1E-12_ext), 9), Significant("90.0000015", 9));
}

// ---------------------------------------------------------------------------
// Physics: the field of the lumped turn against independent formulas, with
// the held constants wherever the calculation uses them.

long double CommonFactor(const CoilModel& m, long double I) {
  return ((MU0 * m.N) * I) / FOUR_PI_APPROX;
}

// On the axis of an a x b rectangle each pair of opposite sides adds
// K a b / (R (z^2 + d^2)), d the half length of the other pair, R the
// distance to a corner.
long double AxisField(const CoilModel& m, long double z, long double I) {
  const long double a = m.aAvg;
  const long double b = m.bAvg;
  const long double R = std::sqrt(a * a / 4 + b * b / 4 + z * z);
  return CommonFactor(m, I) * a * b / R * (1 / (z * z + b * b / 4) + 1 / (z * z + a * a / 4));
}

TEST_F(TurnFieldTest, AxisFieldMatchesTheRectangularLoopFormula) {
  for (const long double z : {0.0L, 0.001_ext, -0.01_ext, 0.04_ext, 0.3_ext, -2.0L, 10.0L}) {
    EXPECT_LE(RelativeError(CalcBz(turn_, 0, 0, z, 1), AxisField(turn_, z, 1)), 1E-16_ext) << z;
  }
}

TEST_F(TurnFieldTest, FarAxisFieldTendsToTheDipoleField) {
  // mu0 N I a b / (2 pi z^3); the relative deviation is -(a^2 + b^2)/(4 z^2)
  // to first order, so it shrinks with the square of size over distance.
  const long double a = turn_.aAvg;
  const long double b = turn_.bAvg;
  long double previous = 0;
  for (const long double z : {0.5L, 1.0L, 2.0L, 4.0L, 8.0L}) {
    const long double dipole = 2 * CommonFactor(turn_, 1) * a * b / (z * z * z);
    const long double deviation = (CalcBz(turn_, 0, 0, z, 1) - dipole) / dipole;
    const long double firstOrder = -(a * a + b * b) / (4 * z * z);
    EXPECT_NEAR(static_cast<double>(deviation / firstOrder), 1.0, 0.02) << z;
    if (previous != 0) {
      EXPECT_NEAR(static_cast<double>(previous / deviation), 4.0, 0.05) << z;
    }
    previous = deviation;
  }
}

struct Vec {
  long double x, y, z;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(Vec a, long double k) { return {a.x * k, a.y * k, a.z * k}; }
long double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
long double Norm(Vec a) { return std::sqrt(Dot(a, a)); }

// Biot-Savart for a straight segment from s to e, in the vector form
// (L x R1) / |L x R1|^2 * (L.R1/|R1| - L.R2/|R2|), per unit of K.
Vec SegmentField(Vec s, Vec e, Vec p) {
  const Vec L = e - s;
  const Vec r1 = p - s;
  const Vec r2 = p - e;
  const Vec c = Cross(L, r1);
  return c * ((Dot(L, r1) / Norm(r1) - Dot(L, r2) / Norm(r2)) / Dot(c, c));
}

Vec LoopField(const CoilModel& m, Vec p, long double I) {
  const long double ha = m.aAvg / 2;
  const long double hb = m.bAvg / 2;
  // Counter-clockwise seen from +Z.
  const Vec c1{-ha, -hb, 0}, c2{ha, -hb, 0}, c3{ha, hb, 0}, c4{-ha, hb, 0};
  const Vec sum = SegmentField(c1, c2, p) + SegmentField(c2, c3, p) + SegmentField(c3, c4, p) +
                  SegmentField(c4, c1, p);
  return sum * CommonFactor(m, I);
}

TEST_F(TurnFieldTest, ComponentsMatchTheVectorBiotSavartLaw) {
  for (const CoilModel& m : {turn_, SmallTurn(-2.5L)}) {
    for (const Point& p : kGenericPoints) {
      const Vec ref = LoopField(m, {p.x, p.y, p.z}, m.I);
      const long double scale = Norm(ref);
      const FieldAt f = Field(m, p);
      EXPECT_LE(std::fabs(f.Bx - ref.x) / scale, 1E-16_ext) << p.x << " " << p.y << " " << p.z;
      EXPECT_LE(std::fabs(f.By - ref.y) / scale, 1E-16_ext) << p.x << " " << p.y << " " << p.z;
      EXPECT_LE(std::fabs(f.Bz - ref.z) / scale, 1E-16_ext) << p.x << " " << p.y << " " << p.z;
      EXPECT_LE(RelativeError(f.Bmod, scale), 1E-16_ext);
      // The angle from the axis in true degrees. The calculation converts
      // with the held pi, which moves it by at most 180 (pi / PI_APPROX - 1),
      // about 3.1E-6 degrees.
      const long double angle = std::acos(ref.z / scale) * 180 / std::numbers::pi_v<long double>;
      EXPECT_LE(std::fabs(f.Fi - angle), 3.2E-6_ext) << p.x << " " << p.y << " " << p.z;
    }
  }
}

}  // namespace
}  // namespace tolvex
