#include "winding_solid.h"

#include <array>

#include "winding_functions.h"

namespace tolvex::winding {

namespace {

Ext Dot(Vector3 a, Vector3 b) { return (a.x * b.x) + (a.y * b.y) + (a.z * b.z); }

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

struct Corners {
  std::array<Vector3, 16> place;  // where the corner is
  std::array<Vector3, 16> seen;   // the corner less the field point
  std::array<Ext, 16> distance;   // from the field point
};

Corners CornersOf(const WindingSolid& solid, Vector3 point) {
  Corners c;
  for (int level : {kBottom, kTop}) {
    const Ext z = level == kTop ? solid.halfHeight : -solid.halfHeight;
    for (int ring : {kInner, kOuter}) {
      const Ext grow = ring == kOuter ? solid.depth : Ext(0);
      const Ext halfA = solid.halfA + grow, halfB = solid.halfB + grow;
      for (int k = 0; k < 4; ++k) {
        const int i = CornerIndex(level, ring, k);
        c.place[i] = {kSignX[k] * halfA, kSignY[k] * halfB, z};
        c.seen[i] = c.place[i] - point;
        c.distance[i] = Sqrt(Dot(c.seen[i], c.seen[i]));
      }
    }
  }
  return c;
}

// A plane face of the copper: its corners counter-clockwise seen from
// outside, its outward normal, and the vector its potential is weighed
// with in the field (the current's direction crossed with the normal).
struct Face {
  std::array<int, 4> corner;
  Vector3 normal;
  Vector3 weight;
};

// The current's direction in side k, and the normal of its inner face.
constexpr int kAlongX[4] = {1, 0, -1, 0};
constexpr int kAlongY[4] = {0, 1, 0, -1};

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
                  Cross(along, up)};
    faces[n++] = {{CornerIndex(kBottom, kInner, k), CornerIndex(kBottom, kInner, next),
                   CornerIndex(kBottom, kOuter, next), CornerIndex(kBottom, kOuter, k)},
                  -1 * up,
                  Cross(along, -1 * up)};
    faces[n++] = {{CornerIndex(kBottom, kInner, k), CornerIndex(kTop, kInner, k),
                   CornerIndex(kTop, kInner, next), CornerIndex(kBottom, kInner, next)},
                  inward,
                  Cross(along, inward)};
    faces[n++] = {{CornerIndex(kBottom, kOuter, k), CornerIndex(kBottom, kOuter, next),
                   CornerIndex(kTop, kOuter, next), CornerIndex(kTop, kOuter, k)},
                  -1 * inward,
                  Cross(along, -1 * inward)};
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
                  Cross(difference, normal)};
  }
  return faces;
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
    const Ext si = Dot(unit, ri), sj = Dot(unit, corners_.seen[j]);
    const Ext di = corners_.distance[i], dj = corners_.distance[j];
    if (si >= 0) return Log((dj + sj) / (di + si));
    if (sj <= 0) return Log((di - si) / (dj - sj));
    return Log(((dj + sj) * (di - si)) / rho2);
  }

  const Corners& corners_;
  std::array<signed char, 256> slot_;
  std::array<Ext, 32> logs_;
  int count_ = 0;
};

// The solid angle of the triangle of corners i, j, k seen from the point
// (Van Oosterom and Strackee), signed as the height h of the point under
// the plane along the normal. Its numerator, the triple product of the
// corners as seen, is h times the triangle's doubled area: no cancellation.
Ext TriangleAngle(const Corners& c, const Face& f, int i, int j, int k, Ext h) {
  const Ext doubleArea = Dot(f.normal, Cross(c.place[j] - c.place[i], c.place[k] - c.place[i]));
  const Ext ri = c.distance[i], rj = c.distance[j], rk = c.distance[k];
  const Ext denominator = (ri * rj * rk) + (Dot(c.seen[i], c.seen[j]) * rk) +
                          (Dot(c.seen[i], c.seen[k]) * rj) + (Dot(c.seen[j], c.seen[k]) * ri);
  return 2 * Argument(h * doubleArea, denominator);
}

struct Potential {
  Ext value, termSize;
};

// The integral of 1/|r - r'| over the face: the sum over its edges of the
// point's distance inside the edge times the edge's logarithm, less the
// point's height under the face times its solid angle.
Potential FacePotential(const Corners& c, const Face& f, EdgeLogs& logs) {
  Potential p{0, 0};
  for (int e = 0; e < 4; ++e) {
    const int i = f.corner[e], j = f.corner[(e + 1) % 4];
    const Vector3 edge = c.place[j] - c.place[i];
    const Vector3 unit = (1 / Sqrt(Dot(edge, edge))) * edge;
    const Ext inside = Dot(Cross(unit, f.normal), c.seen[i]);
    const Ext log = logs.Of(i, j, unit);
    p.value = p.value + (inside * log);
    p.termSize = p.termSize + (Abs(inside) * (Abs(log) + 1));
  }
  const Ext h = Dot(f.normal, c.seen[f.corner[0]]);
  const Ext angle = TriangleAngle(c, f, f.corner[0], f.corner[1], f.corner[2], h) +
                    TriangleAngle(c, f, f.corner[0], f.corner[2], f.corner[3], h);
  p.value = p.value - (h * angle);
  p.termSize = p.termSize + (Abs(h) * (Abs(angle) + 1));
  return p;
}

}  // namespace

SolidField SolidWindingField(const WindingSolid& solid, Ext x, Ext y, Ext z) {
  static const std::array<Face, 20> kFaces = FacesOf();
  const Corners corners = CornersOf(solid, {x, y, z});
  EdgeLogs logs(corners);
  SolidField field{{0, 0, 0}, 0};
  for (const Face& f : kFaces) {
    const Potential p = FacePotential(corners, f, logs);
    field.integral = field.integral + (p.value * f.weight);
    field.termSize = field.termSize + (p.termSize * LargestComponent(f.weight));
  }
  return field;
}

}  // namespace tolvex::winding
