#pragma once

// An independent reference for the winding's inductance, in MPFR at 128 bits:
// far more than the 64 of the arithmetic under test, so that only the
// quadrature limits it.
//
// It takes another route than the code. The mutual inductance of two
// coaxial rectangular filaments is Grover's closed form, summed over all
// four pairs of parallel sides with every end of every side; it is then
// averaged over the section directly in the build coordinates: s1 outside,
// and for each s1 the (s2, u) plane around the singular point (s1, 0),
// where the two turns coincide, by corner-blown-up product rules.

#include <cstdint>
// <cstdint> first: it makes MPFR declare its uintmax_t functions.
#include <mpfr.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace tolvex::test {

// A number at the reference precision, with the few operations needed.
class Big {
 public:
  static constexpr mpfr_prec_t kBits = 128;
  Big(double v = 0) {  // NOLINT: numbers mix freely
    mpfr_init2(x_, kBits);
    mpfr_set_d(x_, v, MPFR_RNDN);
  }
  static Big Of(long double v) {
    Big b;
    mpfr_set_ld(b.x_, v, MPFR_RNDN);
    return b;
  }
  Big(const Big& o) {
    mpfr_init2(x_, kBits);
    mpfr_set(x_, o.x_, MPFR_RNDN);
  }
  Big& operator=(const Big& o) {
    mpfr_set(x_, o.x_, MPFR_RNDN);
    return *this;
  }
  ~Big() { mpfr_clear(x_); }

  friend Big operator+(const Big& a, const Big& b) { return Apply(mpfr_add, a, b); }
  friend Big operator-(const Big& a, const Big& b) { return Apply(mpfr_sub, a, b); }
  friend Big operator*(const Big& a, const Big& b) { return Apply(mpfr_mul, a, b); }
  friend Big operator/(const Big& a, const Big& b) { return Apply(mpfr_div, a, b); }
  friend Big Sqrt(const Big& a) { return Apply1(mpfr_sqrt, a); }
  friend Big Asinh(const Big& a) { return Apply1(mpfr_asinh, a); }
  friend Big Log(const Big& a) { return Apply1(mpfr_log, a); }
  friend Big Atan(const Big& a) { return Apply1(mpfr_atan, a); }
  friend Big Abs(const Big& a) { return Apply1(mpfr_abs, a); }
  friend bool operator<(const Big& a, const Big& b) { return mpfr_less_p(a.x_, b.x_) != 0; }
  long double ToLongDouble() const { return mpfr_get_ld(x_, MPFR_RNDN); }

 private:
  using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
  using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  static Big Apply(Binary f, const Big& a, const Big& b) {
    Big r;
    f(r.x_, a.x_, b.x_, MPFR_RNDN);
    return r;
  }
  static Big Apply1(Unary f, const Big& a) {
    Big r;
    f(r.x_, a.x_, MPFR_RNDN);
    return r;
  }
  mpfr_t x_;
};

// Gauss-Legendre nodes and weights on [0, 1], found by Newton's method on
// the Legendre recurrence.
struct Rule {
  std::vector<Big> x, w;
};

inline Rule GaussLegendre(int n) {
  Rule rule;
  for (int i = 1; i <= n; ++i) {
    Big x = std::cos(std::numbers::pi * (i - 0.25) / (n + 0.5));
    Big dp;
    for (int step = 0; step < 8; ++step) {
      Big p0 = 1, p1 = x;
      for (int k = 2; k <= n; ++k) {
        const Big p2 = (Big(2 * k - 1) * x * p1 - Big(k - 1) * p0) / Big(k);
        p0 = p1;
        p1 = p2;
      }
      dp = Big(n) * (x * p1 - p0) / (x * x - Big(1));
      x = x - p1 / dp;
    }
    rule.x.push_back((Big(1) - x) / Big(2));
    rule.w.push_back(Big(1) / ((Big(1) - x * x) * dp * dp));
  }
  return rule;
}

// Neumann's double line integral of 1/distance for two parallel segments
// [-p, p] and [-q, q] whose lines lie rho apart: the four ends combined.
inline Big ParallelSegments(const Big& p, const Big& q, const Big& rho) {
  const auto phi = [&rho](const Big& w) { return w * Asinh(w / rho) - Sqrt(w * w + rho * rho); };
  return phi(p + q) - phi(p - q) - phi(q - p) + phi(Big(0) - p - q);
}

// Grover's mutual inductance of coaxial rectangles with half-sides (a1, b1)
// and (a2, b2), u apart along the axis, per unit mu0/(4 pi).
inline Big CoaxialRectangles(const Big& a1, const Big& b1, const Big& a2, const Big& b2,
                             const Big& u) {
  const auto distance = [&u](const Big& d) { return Sqrt(d * d + u * u); };
  const Big alongX =
      ParallelSegments(a1, a2, distance(b1 - b2)) - ParallelSegments(a1, a2, distance(b1 + b2));
  const Big alongY =
      ParallelSegments(b1, b2, distance(a1 - a2)) - ParallelSegments(b1, b2, distance(a1 + a2));
  return Big(2) * (alongX + alongY);
}

// The integral of f over [0, w] x [0, h], f singular at the origin: a
// corner-blown-up block, and strips doubling away from it.
inline Big CornerIntegral(const Rule& r, const Big& w, const Big& h,
                          const std::function<Big(const Big&, const Big&)>& f) {
  if (Big(2) * w < h)
    return CornerIntegral(r, h, w, [&f](const Big& y, const Big& x) { return f(x, y); });
  const auto block = [&](const Big& bw) {
    Big sum = 0;
    for (size_t i = 0; i < r.x.size(); ++i) {
      const Big xi = r.x[i] * r.x[i] * r.x[i];
      const Big jacobian = r.w[i] * Big(3) * r.x[i] * r.x[i] * xi * bw * h;
      for (size_t j = 0; j < r.x.size(); ++j)
        sum = sum + jacobian * r.w[j] * (f(bw * xi, h * xi * r.x[j]) + f(bw * xi * r.x[j], h * xi));
    }
    return sum;
  };
  const auto strip = [&](const Big& x0, const Big& x1) {
    Big sum = 0;
    for (size_t i = 0; i < r.x.size(); ++i)
      for (size_t j = 0; j < r.x.size(); ++j)
        sum = sum + r.w[i] * r.w[j] * f(x0 + (x1 - x0) * r.x[i], h * r.x[j]);
    return sum * (x1 - x0) * h;
  };
  if (!(Big(2) * h < w)) return block(w);
  Big sum = block(Big(2) * h);
  for (Big start = Big(2) * h; start < w;) {
    const Big end = (Big(2) * start < w) ? Big(2) * start : w;
    sum = sum + strip(start, end);
    start = end;
  }
  return sum;
}

// The inductance per turn squared, in units of mu0/(4 pi): the average of
// the filaments' mutual inductance over every pair of points of the section.
inline Big PairAverage(long double a1In, long double b1In, long double tIn, long double hIn,
                       int outerNodes, int innerNodes) {
  const Big a1 = Big::Of(a1In), b1 = Big::Of(b1In), t = Big::Of(tIn), h = Big::Of(hIn);
  const Rule outer = GaussLegendre(outerNodes), inner = GaussLegendre(innerNodes);
  Big total = 0;
  for (size_t k = 0; k < outer.x.size(); ++k) {
    // s1 = t v^2 (3 - 2 v) gathers the nodes towards both walls, where the
    // inner integral loses smoothness.
    const Big& v = outer.x[k];
    const Big s1 = t * v * v * (Big(3) - Big(2) * v);
    const Big weight = outer.w[k] * Big(6) * v * (Big(1) - v) * t;
    const auto pairs = [&](const Big& sign) {
      return [&, sign](const Big& e, const Big& u) {
        const Big s2 = s1 + sign * e;
        // Both heights over [-H/2, H/2] leave the weight 2 (H - u) on u >= 0.
        return Big(2) * (h - u) *
               CoaxialRectangles(a1 / Big(2) + s1, b1 / Big(2) + s1, a1 / Big(2) + s2,
                                 b1 / Big(2) + s2, u);
      };
    };
    const Big below = CornerIntegral(inner, s1, h, pairs(Big(-1)));
    const Big above = CornerIntegral(inner, t - s1, h, pairs(Big(1)));
    total = total + weight * (below + above);
  }
  const Big area = t * h;
  return total / (area * area);
}

}  // namespace tolvex::test
