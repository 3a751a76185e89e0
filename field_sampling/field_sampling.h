#pragma once

// The field of the lumped turn sampled along the coil axis and over a plane,
// in the same extended arithmetic and through the same field functions as
// the read-outs, for the pictures of the field window and for saving.

#include <atomic>
#include <optional>
#include <vector>

#include "coil_model.h"

namespace tolvex {

// The field at one point. On the lines of the turn's sides the arithmetic
// faults: such a point has no value rather than an error.
struct FieldValue {
  bool defined = false;
  long double Bx = 0, By = 0, Bz = 0, Bmod = 0;  // T
};

// The field at (x, y, z) for the model's current, as CalcComponents and
// ModulusOf give it; no value where they fault.
FieldValue FieldAt(const CoilModel& model, long double x, long double y, long double z);

// Points spaced evenly from -halfWidth to +halfWidth, 2 * halfCount + 1 of
// them, the middle one at 0. Point i lies at (i - halfCount) * step, so the
// points on either side of 0 are exact negatives of each other.
struct SampleLine {
  long double halfWidth = 0;  // m
  int halfCount = 0;
  int count() const { return 2 * halfCount + 1; }
  long double step() const;
  long double at(int i) const;
};

// The coil's larger outer size, a2 or b2.
long double LargerOuterSize(const CoilModel& model);
// Along the axis three times the larger outer size each way, at 401 points.
SampleLine DefaultProfileLine(const CoilModel& model);
// Across a plane the larger outer size each way (twice the coil's size),
// at 201 x 201 points.
SampleLine DefaultMapLine(const CoilModel& model);

// Bz and |B| along the axis x = y = 0.
struct AxisProfile {
  SampleLine z;
  std::vector<FieldValue> values;  // one per point of z
};

// The two planes the map can show, each through the coil's centre.
enum class MapPlane {
  MidPlane,   // z = 0: across the axis; columns along x, rows along y
  SidePlane,  // y = 0: along the axis; columns along x, rows along z
};

// |B| and its components over a square of a plane.
struct PlaneMap {
  MapPlane plane = MapPlane::MidPlane;
  SampleLine line;                 // the same points across and up
  std::vector<FieldValue> values;  // row by row, rows from the lowest up
  const FieldValue& at(int column, int row) const {
    return values[static_cast<std::size_t>(row) * line.count() + column];
  }
  // The point of space at a cell.
  long double x(int column) const { return line.at(column); }
  long double y(int row) const { return plane == MapPlane::MidPlane ? line.at(row) : 0; }
  long double z(int row) const { return plane == MapPlane::SidePlane ? line.at(row) : 0; }
};

// Set by another thread to stop a sampling between two rows.
using CancelFlag = std::atomic<bool>;

// The profile and the map for a model that ComputeCoil has filled (N, aAvg,
// bAvg and I are read). Nothing when `cancelled` was set before the end.
// Every point is computed by the field functions, in the caller's
// arithmetic mode.
std::optional<AxisProfile> SampleAxis(const CoilModel& model, SampleLine z,
                                      const CancelFlag& cancelled);
// The map is sampled over one quarter of the square and mirrored: the turn
// is symmetric about both axes of the plane, and mirroring keeps the map so
// to the last bit, which computing the other quarters would not (the field
// functions add the sides' terms in a fixed order).
std::optional<PlaneMap> SamplePlane(const CoilModel& model, MapPlane plane, SampleLine line,
                                    const CancelFlag& cancelled);

}  // namespace tolvex
