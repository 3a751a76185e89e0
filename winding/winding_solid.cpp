#include "winding_solid.h"

#include <array>

#include "winding_functions.h"

namespace tolvex::winding {

namespace {

Ext Dot(Vector3 a, Vector3 b) { return (a.x * b.x) + (a.y * b.y) + (a.z * b.z); }

// The same with a fixed direction, most of whose components are zero: the
// faces and edges are square to the axes but for the 45-degree ones.
Ext DotAlong(Vector3 direction, Vector3 v) {
  Ext sum = 0;
  if (direction.x.value() != 0) sum = direction.x * v.x;
  if (direction.y.value() != 0) sum = sum + (direction.y * v.y);
  if (direction.z.value() != 0) sum = sum + (direction.z * v.z);
  return sum;
}

Vector3 Cross(Vector3 a, Vector3 b) {
  return {(a.y * b.z) - (a.z * b.y), (a.z * b.x) - (a.x * b.z), (a.x * b.y) - (a.y * b.x)};
}

// The copper's sixteen corners: two levels (bottom, top) of two rings
// (inner, outer) of four corners counter-clockwise from (-, -).
constexpr int kSignX[4] = {-1, 1, 1, -1};
constexpr int kSignY[4] = {-1, -1, 1, 1};
enum Level { kBottom = 0, kTop = 1 };
enum Ring { kInner = 0, kOuter = 1 };
constexpr int CornerIndex(int level, int ring, int corner) {
  return (level * 8) + (ring * 4) + (corner % 4);
}

// A plane face of the copper: its corners counter-clockwise seen from
// outside, its outward normal, and the vector its potential is weighed
// with in the field (the current's direction crossed with the normal).
struct Face {
  std::array<int, 4> corner;
  Vector3 normal;
  Vector3 weight;
  // Per edge, from corner e to corner e + 1: its direction and the normal
  // out of the face in its plane. Neither depends on the copper's size.
  std::array<Vector3, 4> along, out;
};

// The current's direction in side k, and the normal of its inner face.
constexpr int kAlongX[4] = {1, 0, -1, 0};
constexpr int kAlongY[4] = {0, 1, 0, -1};

// The corners of a copper with every size 1: the directions of its edges,
// which are those of any other size.
std::array<Vector3, 16> UnitPlaces();

// An edge's direction and the normal out of the face in its plane, for
// each edge of the face.
void FillEdges(Face& f, const std::array<Vector3, 16>& place) {
  for (int e = 0; e < 4; ++e) {
    const Vector3 edge = place[f.corner[(e + 1) % 4]] - place[f.corner[e]];
    f.along[e] = (1 / Sqrt(Dot(edge, edge))) * edge;
    f.out[e] = Cross(f.along[e], f.normal);
  }
}

// The twenty faces: per side its top, bottom, inner and outer faces; per
// corner the 45-degree face between the sides that meet there, counted
// once with the difference of the two sides' currents.
std::array<Face, 20> FacesOf() {
  const Vector3 up{0, 0, 1};
  std::array<Face, 20> faces;
  int n = 0;
  for (int k = 0; k < 4; ++k) {
    const Vector3 along{Ext(kAlongX[k]), Ext(kAlongY[k]), 0};
    const Vector3 inward{-along.y, along.x, 0};
    const int next = k + 1;
    faces[n++] = {{CornerIndex(kTop, kOuter, k), CornerIndex(kTop, kOuter, next),
                   CornerIndex(kTop, kInner, next), CornerIndex(kTop, kInner, k)},
                  up,
                  Cross(along, up),
                  {},
                  {}};
    faces[n++] = {{CornerIndex(kBottom, kInner, k), CornerIndex(kBottom, kInner, next),
                   CornerIndex(kBottom, kOuter, next), CornerIndex(kBottom, kOuter, k)},
                  -1 * up,
                  Cross(along, -1 * up),
                  {},
                  {}};
    faces[n++] = {{CornerIndex(kBottom, kInner, k), CornerIndex(kTop, kInner, k),
                   CornerIndex(kTop, kInner, next), CornerIndex(kBottom, kInner, next)},
                  inward,
                  Cross(along, inward),
                  {},
                  {}};
    faces[n++] = {{CornerIndex(kBottom, kOuter, k), CornerIndex(kBottom, kOuter, next),
                   CornerIndex(kTop, kOuter, next), CornerIndex(kTop, kOuter, k)},
                  -1 * inward,
                  Cross(along, -1 * inward),
                  {},
                  {}};
  }
  const Ext halfRoot2 = Ext(0xB504F333F9DE6484p-64L);  // 1/sqrt(2) rounded
  for (int c = 0; c < 4; ++c) {
    // The normal out of the side ending at corner c, the corner turned
    // by a right angle; the side starting there has the opposite one.
    const Vector3 normal{-kSignY[c] * halfRoot2, kSignX[c] * halfRoot2, 0};
    const int ending = (c + 3) % 4;
    const Vector3 difference{Ext(kAlongX[ending] - kAlongX[c]), Ext(kAlongY[ending] - kAlongY[c]),
                             0};
    faces[n++] = {{CornerIndex(kBottom, kInner, c), CornerIndex(kTop, kInner, c),
                   CornerIndex(kTop, kOuter, c), CornerIndex(kBottom, kOuter, c)},
                  normal,
                  Cross(difference, normal),
                  {},
                  {}};
  }
  const std::array<Vector3, 16> unit = UnitPlaces();
  for (Face& f : faces) FillEdges(f, unit);
  return faces;
}

const std::array<Face, 20>& Faces() {
  static const std::array<Face, 20> faces = FacesOf();
  return faces;
}

// What depends on the copper's size alone: its corners, and the doubled
// areas of the two triangles (corners 0 1 2 and 0 2 3) of each face.
struct Shape {
  std::array<Vector3, 16> place;
  std::array<std::array<Ext, 2>, 20> doubleArea;
};

std::array<Vector3, 16> PlacesOf(const WindingSolid& solid) {
  std::array<Vector3, 16> place;
  for (int level : {kBottom, kTop}) {
    const Ext z = level == kTop ? solid.halfHeight : -solid.halfHeight;
    for (int ring : {kInner, kOuter}) {
      const Ext grow = ring == kOuter ? solid.depth : Ext(0);
      const Ext halfA = solid.halfA + grow, halfB = solid.halfB + grow;
      for (int k = 0; k < 4; ++k)
        place[CornerIndex(level, ring, k)] = {kSignX[k] * halfA, kSignY[k] * halfB, z};
    }
  }
  return place;
}

std::array<Vector3, 16> UnitPlaces() { return PlacesOf({1, 1, 1, 1}); }

Ext DoubleArea(const std::array<Vector3, 16>& place, const Face& f, int i, int j, int k) {
  const Vector3 pi = place[f.corner[i]];
  return Dot(f.normal, Cross(place[f.corner[j]] - pi, place[f.corner[k]] - pi));
}

Shape ShapeOf(const WindingSolid& solid) {
  Shape shape;
  shape.place = PlacesOf(solid);
  for (int n = 0; n < 20; ++n) {
    const Face& f = Faces()[n];
    shape.doubleArea[n] = {DoubleArea(shape.place, f, 0, 1, 2),
                           DoubleArea(shape.place, f, 0, 2, 3)};
  }
  return shape;
}

// A map asks for many points of one winding: the shape is kept per thread
// for the last size asked for.
const Shape& CachedShape(const WindingSolid& solid) {
  thread_local WindingSolid size{-1, -1, -1, -1};
  thread_local Shape shape;
  const bool same = size.halfA == solid.halfA && size.halfB == solid.halfB &&
                    size.depth == solid.depth && size.halfHeight == solid.halfHeight;
  if (!same) {
    shape = ShapeOf(solid);
    size = solid;
  }
  return shape;
}

// The corners as the field point sees them.
struct Corners {
  std::array<Vector3, 16> seen;  // the corner less the field point
  std::array<Ext, 16> distance;  // from the field point
};

Corners CornersSeenFrom(const Shape& shape, Vector3 point) {
  Corners c;
  for (int i = 0; i < 16; ++i) {
    c.seen[i] = shape.place[i] - point;
    c.distance[i] = Sqrt(Dot(c.seen[i], c.seen[i]));
  }
  return c;
}

// The logarithm of an edge, asinh(sj/rho) - asinh(si/rho) with si, sj the
// offsets of its ends along it from the foot of the point and rho the
// distance from its line, held per edge since two or three faces share
// each. On the line (rho = 0) the distance that multiplies it in every
// face is zero too, and so is the term.
class EdgeLogs {
 public:
  explicit EdgeLogs(const Corners& corners) : corners_(corners) { slot_.fill(-1); }

  Ext Of(int i, int j, Vector3 unit) {
    const int key = i < j ? (i * 16) + j : (j * 16) + i;
    if (slot_[key] < 0) {
      slot_[key] = static_cast<signed char>(count_);
      logs_[count_++] = Compute(i, j, unit);
    }
    return logs_[slot_[key]];
  }

 private:
  // Each branch adds only numbers of one sign.
  Ext Compute(int i, int j, Vector3 unit) const {
    const Vector3 ri = corners_.seen[i];
    const Vector3 off = Cross(ri, unit);
    const Ext rho2 = Dot(off, off);
    if (rho2 == 0) return 0;
    const Ext di = corners_.distance[i], dj = corners_.distance[j];
    // At a corner the same: the corners' places, rounded, may leave the
    // edge a hair off the line through the point.
    if (di == 0 || dj == 0) return 0;
    const Ext si = DotAlong(unit, ri), sj = DotAlong(unit, corners_.seen[j]);
    if (si >= 0) return Log((dj + sj) / (di + si));
    if (sj <= 0) return Log((di - si) / (dj - sj));
    return Log(((dj + sj) * (di - si)) / rho2);
  }

  const Corners& corners_;
  std::array<signed char, 256> slot_;
  std::array<Ext, 32> logs_;
  int count_ = 0;
};

// Twice the tangent of half the solid angle of a triangle seen from the
// point (Van Oosterom and Strackee), as the complex number denominator +
// i numerator, from the corners' distances and the products of the corners
// as seen, ij = seen[i] . seen[j]. The numerator, the triple product of the
// corners as seen, is the height of the point under the plane times the
// triangle's doubled area: no cancellation.
struct HalfAngle {
  Ext re, im;
};
HalfAngle TriangleHalfAngle(Ext ri, Ext rj, Ext rk, Ext ij, Ext ik, Ext jk, Ext heightTimesArea) {
  return {(ri * rj * rk) + (ij * rk) + (ik * rj) + (jk * ri), heightTimesArea};
}

// The solid angle of the face, split into the triangles of corners 0 1 2
// and 0 2 3, signed as the height h of the point under it. A convex face
// subtends less than a half sphere, so the half angles add as the
// arguments of a product, with one arctangent for the two.
Ext FaceAngle(const Corners& c, const std::array<int, 4>& k, const std::array<Ext, 2>& doubleArea,
              Ext h) {
  const auto& s = c.seen;
  const auto& r = c.distance;
  const Ext diagonal = Dot(s[k[0]], s[k[2]]);
  const HalfAngle first = TriangleHalfAngle(r[k[0]], r[k[1]], r[k[2]], Dot(s[k[0]], s[k[1]]),
                                            diagonal, Dot(s[k[1]], s[k[2]]), h * doubleArea[0]);
  const HalfAngle second =
      TriangleHalfAngle(r[k[0]], r[k[2]], r[k[3]], diagonal, Dot(s[k[0]], s[k[3]]),
                        Dot(s[k[2]], s[k[3]]), h * doubleArea[1]);
  const Ext re = (first.re * second.re) - (first.im * second.im);
  const Ext im = (first.re * second.im) + (first.im * second.re);
  return 2 * Argument(im, re);
}

struct Potential {
  Ext value, termSize;
};

// The integral of 1/|r - r'| over the face: the sum over its edges of the
// point's distance inside the edge times the edge's logarithm, less the
// point's height under the face times its solid angle.
Potential FacePotential(const Corners& c, const Face& f, const std::array<Ext, 2>& doubleArea,
                        EdgeLogs& logs) {
  Potential p{0, 0};
  for (int e = 0; e < 4; ++e) {
    const int i = f.corner[e], j = f.corner[(e + 1) % 4];
    const Ext inside = DotAlong(f.out[e], c.seen[i]);
    const Ext log = logs.Of(i, j, f.along[e]);
    p.value = p.value + (inside * log);
    p.termSize = p.termSize + (Abs(inside) * (Abs(log) + 1));
  }
  const std::array<int, 4>& k = f.corner;
  const Ext h = DotAlong(f.normal, c.seen[k[0]]);
  const Ext angle = FaceAngle(c, k, doubleArea, h);
  p.value = p.value - (h * angle);
  p.termSize = p.termSize + (Abs(h) * (Abs(angle) + 1));
  return p;
}

}  // namespace

SolidField SolidWindingField(const WindingSolid& solid, Ext x, Ext y, Ext z) {
  const Shape& shape = CachedShape(solid);
  const Corners corners = CornersSeenFrom(shape, {x, y, z});
  EdgeLogs logs(corners);
  SolidField field{{0, 0, 0}, 0};
  for (int n = 0; n < 20; ++n) {
    const Face& f = Faces()[n];
    const Potential p = FacePotential(corners, f, shape.doubleArea[n], logs);
    field.integral = field.integral + (p.value * f.weight);
    field.termSize = field.termSize + (p.termSize * LargestComponent(f.weight));
  }
  return field;
}

}  // namespace tolvex::winding
