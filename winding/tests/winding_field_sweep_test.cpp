// The winding's field against the 200-bit reference at many points drawn
// at random in the compact coil's neighbourhood, in its copper and on its
// faces; the largest relative errors are printed. Slow: a label of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "constants.h"
#include "reference_field.h"
#include "winding_field.h"

namespace tolvex {
namespace {

using test::Big;

constexpr long double kA1 = 0.04L, kA2 = 0.06L, kB1 = 0.02L, kB2 = 0.04L, kH = 0.03L;

CoilModel CompactCoil() {
  CoilModel m;
  m.a1 = kA1;
  m.a2 = kA2;
  m.b1 = kB1;
  m.b2 = kB2;
  m.H = kH;
  m.N = 1;
  return m;
}

bool InCopper(long double x, long double y, long double z) {
  const bool inOuter = std::fabs(x) <= kA2 / 2 && std::fabs(y) <= kB2 / 2;
  const bool inHole = std::fabs(x) < kA1 / 2 && std::fabs(y) < kB1 / 2;
  return inOuter && !inHole && std::fabs(z) <= kH / 2;
}

// |B - reference| / |reference| at one point.
long double RelativeError(long double x, long double y, long double z) {
  const CoilModel coil = CompactCoil();
  const FieldComponents b = WindingField(coil, x, y, z, 1);
  const test::ReferenceWinding w{Big(kA1), Big(kB1), (Big(kA2) - Big(kA1)) / 2, Big(kH)};
  const auto average = test::ReferenceAverage(w, {x, y, z});
  const Big unit = Big(MU0) / Big(FOUR_PI_APPROX);
  const long double got[3] = {b.Bx, b.By, b.Bz};
  long double error2 = 0, size2 = 0;
  for (int i = 0; i < 3; ++i) {
    const long double r = (unit * average[i]).ld();
    error2 += (got[i] - r) * (got[i] - r);
    size2 += r * r;
  }
  return std::sqrt(error2 / size2);
}

class Sweep : public testing::Test {
 protected:
  std::mt19937 random_{20261215};
  long double Uniform(long double from, long double to) {
    return from + (to - from) * std::uniform_real_distribution<long double>(0, 1)(random_);
  }
  void Report(const char* what, long double worst) {
    std::printf("largest relative error %s: %.3Le\n", what, worst);
  }
};

TEST_F(Sweep, OutsideTheCopper) {
  long double worst = 0;
  for (int n = 0; n < 24;) {
    const long double x = Uniform(-0.05L, 0.05L), y = Uniform(-0.04L, 0.04L),
                      z = Uniform(-0.04L, 0.04L);
    if (InCopper(x, y, z)) continue;
    ++n;
    const long double e = RelativeError(x, y, z);
    EXPECT_LE(e, 1e-9L) << x << " " << y << " " << z;
    worst = std::max(worst, e);
  }
  Report("outside", worst);
}

TEST_F(Sweep, InTheCopper) {
  long double worst = 0;
  for (int n = 0; n < 16;) {
    const long double x = Uniform(-kA2 / 2, kA2 / 2), y = Uniform(-kB2 / 2, kB2 / 2),
                      z = Uniform(-kH / 2, kH / 2);
    if (!InCopper(x, y, z)) continue;
    ++n;
    const long double e = RelativeError(x, y, z);
    EXPECT_LE(e, 1e-7L) << x << " " << y << " " << z;
    worst = std::max(worst, e);
  }
  Report("in the copper", worst);
}

TEST_F(Sweep, OnTheFaces) {
  long double worst = 0;
  for (int n = 0; n < 12; ++n) {
    long double x = Uniform(-kA2 / 2, kA2 / 2), y = Uniform(-kB2 / 2, kB2 / 2),
                z = Uniform(-kH / 2, kH / 2);
    switch (n % 3) {
      case 0:  // top or bottom, in the band
        x = Uniform(kA1 / 2, kA2 / 2) * (n % 2 ? 1 : -1);
        z = n % 2 ? kH / 2 : -kH / 2;
        break;
      case 1:  // the outer side
        x = n % 2 ? kA2 / 2 : -kA2 / 2;
        break;
      default:  // the inner side
        y = n % 2 ? kB1 / 2 : -kB1 / 2;
        x = Uniform(-kA1 / 2, kA1 / 2);
    }
    const long double e = RelativeError(x, y, z);
    EXPECT_LE(e, 1e-7L) << x << " " << y << " " << z;
    worst = std::max(worst, e);
  }
  Report("on the faces", worst);
}

}  // namespace
}  // namespace tolvex
