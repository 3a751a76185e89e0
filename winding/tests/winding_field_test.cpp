// The winding's field against the reference of reference_field.h, and
// against the limits it must reach: the dipole far away, the thin turn when
// the section shrinks, the one-dimensional form at the centre.
#include "winding_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "constants.h"
#include "reference_comparison.h"

namespace tolvex {
namespace {

using test::Big;
using test::CompactCoil;
using test::FieldUnit;
using test::ReferenceOf;
using test::Sample;

// One point of each kind; winding_field_sweep_test holds more.
const Sample kSamples[] = {
    {"centre", 0, 0, 0, 1e-9L},
    {"in the hole, off every axis", 0.012L, -0.006L, 0.011L, 1e-9L},
    {"beside the outer face", 0.036L, 0.004L, -0.002L, 1e-9L},
    {"outside, off every plane", 0.05L, -0.04L, 0.025L, 1e-9L},
    {"in the copper of a long side", 0.025L, 0.001L, 0.004L, 1e-7L},
    {"on the top face", 0.026L, -0.002L, 0.015L, 1e-7L},
    {"on an edge", 0.03L, 0.002L, -0.015L, 1e-7L},
};

class WindingFieldAgainstReference : public testing::TestWithParam<Sample> {};

TEST_P(WindingFieldAgainstReference, WithinTheToleranceOfTheModulus) {
  const Sample& p = GetParam();
  EXPECT_LE(test::RelativeError(CompactCoil(), p.x, p.y, p.z), p.tolerance) << p.where;
}

// The size of the difference of two vectors, and of the second.
long double Distance(const long double (&a)[3], const long double (&b)[3]) {
  long double sum = 0;
  for (int i = 0; i < 3; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum);
}
long double Size(const long double (&a)[3]) {
  const long double zero[3] = {0, 0, 0};
  return Distance(a, zero);
}

INSTANTIATE_TEST_SUITE_P(Points, WindingFieldAgainstReference, testing::ValuesIn(kSamples),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

TEST(WindingCentre, AgreesWithTheOneDimensionalForm) {
  const CoilModel coil = CompactCoil();
  const long double expected = (FieldUnit(coil, 1) * test::ReferenceCentre(ReferenceOf(coil))).ld();
  EXPECT_LE(std::fabs(WindingB0(coil) - expected), 1e-10L * expected);
  const FieldComponents b = WindingField(coil, 0, 0, 0, 1);
  EXPECT_EQ(b.Bx, 0);
  EXPECT_EQ(b.By, 0);
}

// The figures of the compact coil: 24.72 uT per ampere-turn for the
// winding, 31.10 for its mean turn.
TEST(WindingCentre, CompactCoilFigures) {
  const CoilModel coil = CompactCoil();
  EXPECT_LE(std::fabs(WindingB0(coil) * 1e6L - 24.72L), 0.005L);
  EXPECT_LE(std::fabs(CalcBz(coil, 0, 0, 0, 1) * 1e6L - 31.10L), 0.005L);
}

// Far away the winding is a dipole of N I times the mean area of its turns.
TEST(WindingFarField, TendsToTheDipole) {
  const CoilModel coil = CompactCoil();
  const long double t = 0.01L, a1 = coil.a1, b1 = coil.b1;
  // (1/t) times the integral of (a1 + 2s)(b1 + 2s) over s in [0, t].
  const long double area = a1 * b1 + (a1 + b1) * t + 4 * t * t / 3;
  const long double r[3] = {0.9L, -0.7L, 1.3L};
  const long double distance = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
  const long double mz = area;  // N = I = 1
  const long double k = MU0 / FOUR_PI_APPROX / (distance * distance * distance);
  const long double radial = 3 * mz * r[2] / (distance * distance);
  const long double dipole[3] = {k * radial * r[0], k * radial * r[1], k * (radial * r[2] - mz)};
  const FieldComponents b = WindingField(coil, r[0], r[1], r[2], 1);
  const long double got[3] = {b.Bx, b.By, b.Bz};
  // The next term falls off as (size/distance)^2, about 1e-3 here.
  EXPECT_LE(Distance(got, dipole), 3e-3L * Size(dipole));
}

// A winding of a tiny section is its mean turn.
TEST(WindingThinLimit, TendsToTheThinTurn) {
  CoilModel coil = CompactCoil();
  const long double half = 1e-7L;
  coil.a1 = 0.05L - half;
  coil.a2 = 0.05L + half;
  coil.b1 = 0.03L - half;
  coil.H = 2 * half;
  const long double points[][3] = {{0, 0, 0}, {0.01L, 0.02L, 0.005L}, {0.03L, -0.01L, 0.002L}};
  for (const auto& p : points) {
    const FieldComponents w = WindingField(coil, p[0], p[1], p[2], 1);
    const FieldComponents thin = CalcComponents(coil, p[0], p[1], p[2], 1);
    const long double got[3] = {w.Bx, w.By, w.Bz};
    const long double expected[3] = {thin.Bx, thin.By, thin.Bz};
    EXPECT_LE(Distance(got, expected), 1e-9L * Size(expected));
  }
}

}  // namespace
}  // namespace tolvex
