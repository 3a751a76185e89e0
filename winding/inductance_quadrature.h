#pragma once

// Two-dimensional quadratures over rectangles, in the extended arithmetic,
// for the inductance: a plain product rule, and one for an integrand with a
// logarithmic singularity at a corner.

#include "extended.h"
#include "inductance_gauss_legendre.h"

namespace tolvex {

// The product rule over [x0, x0 + w] x [y0, y0 + h] for a smooth f(x, y).
template <class Integrand>
Ext ProductRule(Ext x0, Ext w, Ext y0, Ext h, const Integrand& f) {
  Ext sum = 0;
  for (const GaussLegendreNode& i : kGaussLegendre16) {
    Ext row = 0;
    for (const GaussLegendreNode& j : kGaussLegendre16)
      row = row + Ext(j.weight) * f(x0 + w * Ext(i.x), y0 + h * Ext(j.x));
    sum = sum + Ext(i.weight) * row;
  }
  return (sum * w) * h;
}

// [0, w] x [0, h] for an f singular at the origin like ln(x^2 + y^2), with w
// and h within a factor of a few of each other. Each half of the rectangle
// cut along its diagonal is mapped from the unit square with the corner
// blown up into an edge (x = w*xi, y = h*xi*eta and its mirror); the
// Jacobian's factor xi takes the singularity down to xi*ln(xi), and xi = v^3
// smooths that into v^5 ln(v), which the product rule integrates to about
// twelve digits.
template <class Integrand>
Ext CornerRule(Ext w, Ext h, const Integrand& f) {
  Ext sum = 0;
  for (const GaussLegendreNode& i : kGaussLegendre16) {
    const Ext v = i.x;
    const Ext xi = (v * v) * v;
    Ext row = 0;
    for (const GaussLegendreNode& j : kGaussLegendre16) {
      const Ext eta = j.x;
      const Ext lower = f(w * xi, (h * xi) * eta);
      const Ext upper = f((w * xi) * eta, h * xi);
      row = row + Ext(j.weight) * (lower + upper);
    }
    // The mapping's Jacobian: w*h*xi, times dxi/dv = 3 v^2.
    sum = sum + ((Ext(i.weight) * row) * ((3 * (v * v)) * xi));
  }
  return (sum * w) * h;
}

// [0, w] x [0, h] for an f singular at the origin, with w >= h / 2. The
// corner rule covers a block of aspect at most two; the rest of the long
// side is cut into strips that double in length away from the singularity,
// so each sees it from a distance comparable to its own size.
template <class Integrand>
Ext WideCornerRectangle(Ext w, Ext h, const Integrand& f) {
  if (w <= 2 * h) return CornerRule(w, h, f);
  Ext sum = CornerRule(2 * h, h, f);
  for (Ext start = 2 * h; start < w;) {
    const Ext end = (2 * start < w) ? 2 * start : w;
    sum = sum + ProductRule(start, end - start, 0, h, f);
    start = end;
  }
  return sum;
}

// [0, w] x [0, h] for an f singular at the origin, of any aspect ratio.
template <class Integrand>
Ext SingularCornerRectangle(Ext w, Ext h, const Integrand& f) {
  if (h <= 2 * w) return WideCornerRectangle(w, h, f);
  return WideCornerRectangle(h, w, [&f](Ext y, Ext x) { return f(x, y); });
}

}  // namespace tolvex
