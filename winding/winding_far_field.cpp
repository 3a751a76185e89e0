#include "winding_far_field.h"

#include <array>

namespace tolvex::winding {

namespace {

// The integral over the copper of 1, x'^2, y'^2 and z'^2: the turn at depth
// s is a rectangle of half-sides (a + s, b + s) over the height 2h. The
// integrands are polynomials of degree four at most in s, which the
// three-point Gauss-Legendre rule takes exactly.
struct Moments {
  Ext volume, xx, yy, zz;
};

Moments MomentsOf(const WindingSolid& w) {
  const Ext half = w.depth / 2;
  const Ext offset = half * Ext(0xC64BF7A1FB923E09p-64L);  // sqrt(3/5), rounded
  const std::array<Ext, 3> depth{half - offset, half, half + offset};
  const std::array<Ext, 3> weight{Ext(5) / 18, Ext(8) / 18, Ext(5) / 18};
  Ext area = 0, xx = 0, yy = 0;
  for (int i = 0; i < 3; ++i) {
    const Ext a = w.halfA + depth[i], b = w.halfB + depth[i];
    const Ext rectangle = 4 * a * b;
    area = area + (weight[i] * rectangle);
    xx = xx + (weight[i] * (rectangle * (a * a) / 3));
    yy = yy + (weight[i] * (rectangle * (b * b) / 3));
  }
  const Ext height = 2 * w.halfHeight;
  const Ext perHeight = w.depth * height;
  return {perHeight * area, perHeight * xx, perHeight * yy,
          (perHeight * area) * (w.halfHeight * w.halfHeight) / 3};
}

}  // namespace

// The integral is grad d/dz of U, U the integral of 1/|r - r'| over the
// copper; expanded in 1/r, U = V/r + (3/2) S/r^5 - (Mxx + Myy + Mzz)/(2 r^3)
// with S = Mxx x^2 + Myy y^2 + Mzz z^2, the odd terms vanishing by symmetry.
// Its derivatives are written with the direction (u, v, w) to the point.
Vector3 FarWindingField(const WindingSolid& solid, Ext x, Ext y, Ext z) {
  const Moments m = MomentsOf(solid);
  const Ext ax = Abs(x), ay = Abs(y), az = Abs(z);
  const Ext largest = ax > ay ? (ax > az ? ax : az) : (ay > az ? ay : az);
  const Ext sx = x / largest, sy = y / largest, sz = z / largest;
  const Ext norm = Sqrt((sx * sx) + (sy * sy) + (sz * sz));
  const Ext u = sx / norm, v = sy / norm, w = sz / norm;
  const Ext inverse = (1 / largest) / norm;
  const Ext cube = inverse * inverse * inverse, fifth = cube * inverse * inverse;
  const Ext s7 = 7 * ((m.xx * (u * u)) + (m.yy * (v * v)) + (m.zz * (w * w)));
  const Ext w2 = w * w;
  const Ext qx = (Ext(15) / 2) * (u * w) * (s7 - (3 * m.xx) - m.yy - (3 * m.zz));
  const Ext qy = (Ext(15) / 2) * (v * w) * (s7 - m.xx - (3 * m.yy) - (3 * m.zz));
  const Ext inPlane = (m.xx * (u * u)) + (m.yy * (v * v));
  const Ext qz = (Ext(3) / 2) * ((5 * w2 * s7) - (5 * inPlane) - (5 * w2 * (m.xx + m.yy)) -
                                 (30 * m.zz * w2) + m.xx + m.yy + (3 * m.zz));
  const Ext dipole = 3 * m.volume * w;
  return {(cube * (dipole * u)) + (fifth * qx), (cube * (dipole * v)) + (fifth * qy),
          (cube * (m.volume * ((3 * w2) - 1))) + (fifth * qz)};
}

}  // namespace tolvex::winding
