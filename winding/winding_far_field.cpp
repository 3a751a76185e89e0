#include "winding_far_field.h"

#include <array>
#include <vector>

namespace tolvex::winding {

namespace {

// The even moments kept: x'^2p y'^2q z'^2r with p + q + r at most three.
constexpr int kHalfOrders = 4;
// The number of (p, q, r) with p + q + r below kHalfOrders.
constexpr int kMoments = kHalfOrders * (kHalfOrders + 1) * (kHalfOrders + 2) / 6;

// The integral over the copper of x'^2p y'^2q z'^2r, over (2p)! (2q)! (2r)!:
// its weight in the expansion of 1/|r - r'| is then the derivative of 1/r
// alone.
struct Moment {
  Ext value;
  int p, q, r;
};

// The five-point Gauss-Legendre rule on [0, 1]; it takes the depth's
// integrands, polynomials of degree eight at most, exactly.
struct DepthRule {
  std::array<Ext, 5> node, weight;
};

DepthRule FivePointRule() {
  const Ext root = 2 * Sqrt(Ext(10) / 7);
  const Ext inner = Sqrt(5 - root) / 3, outer = Sqrt(5 + root) / 3;
  const Ext spread = 13 * Sqrt(Ext(70));
  const Ext innerWeight = (322 + spread) / 1800, outerWeight = (322 - spread) / 1800;
  return {{(1 - outer) / 2, (1 - inner) / 2, Ext(1) / 2, (1 + inner) / 2, (1 + outer) / 2},
          {outerWeight, innerWeight, Ext(128) / 450, innerWeight, outerWeight}};
}

long long Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

// The turn at depth s fills (as its magnetic sheet) the rectangle of
// half-sides a = halfA + s, b = halfB + s; over it x'^2p y'^2q integrates to
// 4 a b a^2p/(2p + 1) b^2q/(2q + 1), and over the height z'^2r to
// 2 h h^2r/(2r + 1).
std::array<Moment, kMoments> MomentsOf(const WindingSolid& w) {
  const DepthRule rule = FivePointRule();
  std::array<std::array<Ext, kHalfOrders>, kHalfOrders> rectangle{};
  for (int i = 0; i < 5; ++i) {
    const Ext s = w.depth * rule.node[i];
    const Ext a = w.halfA + s, b = w.halfB + s;
    std::array<Ext, kHalfOrders> aPower{}, bPower{};
    aPower[0] = rule.weight[i] * (4 * a * b);
    bPower[0] = 1;
    for (int k = 1; k < kHalfOrders; ++k) {
      aPower[k] = aPower[k - 1] * (a * a);
      bPower[k] = bPower[k - 1] * (b * b);
    }
    for (int p = 0; p < kHalfOrders; ++p)
      for (int q = 0; p + q < kHalfOrders; ++q)
        rectangle[p][q] = rectangle[p][q] + ((aPower[p] * bPower[q]) / ((2 * p + 1) * (2 * q + 1)));
  }
  const Ext h2 = w.halfHeight * w.halfHeight;
  const Ext volumeScale = w.depth * (2 * w.halfHeight);
  std::array<Moment, kMoments> moments;
  int n = 0;
  for (int p = 0; p < kHalfOrders; ++p)
    for (int q = 0; p + q < kHalfOrders; ++q) {
      Ext height = volumeScale;
      for (int r = 0; p + q + r < kHalfOrders; ++r) {
        const long double divisor = static_cast<long double>((2 * r + 1) * Factorial(2 * p) *
                                                             Factorial(2 * q) * Factorial(2 * r));
        moments[n++] = {(rectangle[p][q] * height) / divisor, p, q, r};
        height = height * h2;
      }
    }
  return moments;
}

// A map asks for many points of one winding: its moments are kept per
// thread for the last size asked for.
const std::array<Moment, kMoments>& CachedMoments(const WindingSolid& solid) {
  thread_local WindingSolid size{-1, -1, -1, -1};
  thread_local std::array<Moment, kMoments> moments;
  const bool same = size.halfA == solid.halfA && size.halfB == solid.halfB &&
                    size.depth == solid.depth && size.halfHeight == solid.halfHeight;
  if (!same) {
    moments = MomentsOf(solid);
    size = solid;
  }
  return moments;
}

// Powers of the direction's components, up to the highest derivative's.
constexpr int kPowers = 2 * kHalfOrders + 1;
struct DirectionPowers {
  std::array<Ext, kPowers> u, v, w;
};

DirectionPowers PowersOf(Ext u, Ext v, Ext w) {
  DirectionPowers p;
  p.u[0] = p.v[0] = p.w[0] = 1;
  for (int k = 1; k < kPowers; ++k) {
    p.u[k] = p.u[k - 1] * u;
    p.v[k] = p.v[k - 1] * v;
    p.w[k] = p.w[k - 1] * w;
  }
  return p;
}

// a! / (2^i i! (a - 2i)!): the weight of x^(a - 2i) G^(a - i) in the a-th
// derivative in x of G(x^2/2 + ...).
long long HermiteWeight(int a, int i) {
  return Factorial(a) / ((1LL << i) * Factorial(i) * Factorial(a - 2 * i));
}

// One term of a derivative of 1/r: weight u^i v^j w^k.
struct DerivativeTerm {
  long double weight;
  int i, j, k;
};

// r^(n+1) times d^a/dx^a d^b/dy^b d^c/dz^c of 1/r, n = a + b + c, as a
// polynomial in the direction (u, v, w). With 1/r = G(r^2/2), the m-th
// derivative of G is (-1)^m (2m - 1)!! r^-(2m + 1), and the derivatives in
// x, y and z each expand as HermiteWeight says.
std::vector<DerivativeTerm> DerivativeTerms(int a, int b, int c) {
  std::vector<DerivativeTerm> terms;
  const int n = a + b + c;
  for (int i = 0; 2 * i <= a; ++i)
    for (int j = 0; 2 * j <= b; ++j)
      for (int k = 0; 2 * k <= c; ++k) {
        const int m = n - i - j - k;
        long long weight = HermiteWeight(a, i) * HermiteWeight(b, j) * HermiteWeight(c, k);
        for (int odd = 2 * m - 1; odd > 1; odd -= 2) weight *= odd;
        if (m % 2 != 0) weight = -weight;
        terms.push_back({static_cast<long double>(weight), a - (2 * i), b - (2 * j), c - (2 * k)});
      }
  return terms;
}

// The polynomials are the same at every point: they are set out once.
using DerivativeTable = std::array<std::vector<DerivativeTerm>, kPowers * kPowers * kPowers>;
const std::vector<DerivativeTerm>& TermsOf(int a, int b, int c) {
  static const DerivativeTable table = [] {
    DerivativeTable t;
    for (int a1 = 0; a1 < kPowers; ++a1)
      for (int b1 = 0; a1 + b1 < kPowers; ++b1)
        for (int c1 = 0; a1 + b1 + c1 < kPowers; ++c1)
          t[(((a1 * kPowers) + b1) * kPowers) + c1] = DerivativeTerms(a1, b1, c1);
    return t;
  }();
  return table[(((a * kPowers) + b) * kPowers) + c];
}

Ext ScaledDerivative(const DirectionPowers& p, int a, int b, int c) {
  Ext sum = 0;
  for (const DerivativeTerm& t : TermsOf(a, b, c))
    sum = sum + (t.weight * (p.u[t.i] * p.v[t.j] * p.w[t.k]));
  return sum;
}

}  // namespace

// The integral is grad d/dz of U, U the integral of 1/|r - r'| over the
// copper. Expanding 1/|r - r'| in powers of r' (Taylor's series of 1/r),
// each moment of the copper weighs a derivative of 1/r of its own order;
// the odd ones vanish by symmetry. The terms of order 2N fall off as
// r^-(2N + 3) and are added from the smallest, each scaled by its power of
// the distance only once; the direction (u, v, w) keeps every step in range.
Vector3 FarWindingField(const WindingSolid& solid, Ext x, Ext y, Ext z) {
  const std::array<Moment, kMoments>& moments = CachedMoments(solid);
  const Ext ax = Abs(x), ay = Abs(y), az = Abs(z);
  const Ext largest = ax > ay ? (ax > az ? ax : az) : (ay > az ? ay : az);
  const Ext sx = x / largest, sy = y / largest, sz = z / largest;
  const Ext norm = Sqrt((sx * sx) + (sy * sy) + (sz * sz));
  const DirectionPowers p = PowersOf(sx / norm, sy / norm, sz / norm);
  const Ext inverse = (1 / largest) / norm;
  const Ext inverse2 = inverse * inverse;
  std::array<Vector3, kHalfOrders> byOrder{};
  for (const Moment& m : moments) {
    const int a = 2 * m.p, b = 2 * m.q, c = (2 * m.r) + 1;
    Vector3& sum = byOrder[m.p + m.q + m.r];
    sum.x = sum.x + (m.value * ScaledDerivative(p, a + 1, b, c));
    sum.y = sum.y + (m.value * ScaledDerivative(p, a, b + 1, c));
    sum.z = sum.z + (m.value * ScaledDerivative(p, a, b, c + 1));
  }
  Ext scale = inverse2 * inverse;
  std::array<Ext, kHalfOrders> scales{};
  for (int order = 0; order < kHalfOrders; ++order) {
    scales[order] = scale;
    scale = scale * inverse2;
  }
  Vector3 field{0, 0, 0};
  for (int order = kHalfOrders - 1; order >= 0; --order)
    field = field + (scales[order] * byOrder[order]);
  return field;
}

}  // namespace tolvex::winding
