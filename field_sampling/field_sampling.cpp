#include "field_sampling.h"

#include "arithmetic_mode.h"
#include "errors.h"
#include "extended.h"
#include "turn_field.h"

namespace tolvex {

namespace {

// How many points an axis samples each way from the centre, and a plane
// across and up each way.
constexpr int kProfileHalfCount = 200;
constexpr int kMapHalfCount = 100;

bool Cancelled(const CancelFlag& cancelled) { return cancelled.load(std::memory_order_relaxed); }

// A mirrored component: a sign change, except that a zero stays the zero the
// field functions gave, so that the mirrored cell matches a computed one to
// the bit.
long double Negated(long double value) { return value == 0 ? value : -value; }

// The field at the mirror image of a point: across the column axis (x to -x)
// and/or across the row axis (y to -y in the mid-plane, z to -z in the
// plane y = 0). Bz keeps its value under every one of these mirrors; the
// in-plane components change sign with the coordinate they point along, and
// both do with z.
FieldValue Mirrored(FieldValue v, MapPlane plane, bool acrossColumns, bool acrossRows) {
  if (acrossColumns) v.Bx = Negated(v.Bx);
  if (acrossRows) {
    if (plane == MapPlane::SidePlane) v.Bx = Negated(v.Bx);
    v.By = Negated(v.By);
  }
  return v;
}

}  // namespace

FieldValue FieldAt(const CoilModel& model, long double x, long double y, long double z) {
  try {
    const FieldComponents b = CalcComponents(model, x, y, z, model.I);
    return {true, b.Bx, b.By, b.Bz, ModulusOf(b)};
  } catch (const EMathError&) {
    // On the turn's sides: no value. The state is left as the next point
    // expects it, as after a failed command.
    ResetArithmeticState();
    return {};
  }
}

long double SampleLine::step() const { return (Ext(halfWidth) / Ext(halfCount)).value(); }

long double SampleLine::at(int i) const { return (Ext(i - halfCount) * step()).value(); }

long double LargerOuterSize(const CoilModel& model) {
  return model.a2 > model.b2 ? model.a2 : model.b2;
}

SampleLine DefaultProfileLine(const CoilModel& model) {
  return {(Ext(LargerOuterSize(model)) * 3).value(), kProfileHalfCount};
}

SampleLine DefaultMapLine(const CoilModel& model) {
  return {LargerOuterSize(model), kMapHalfCount};
}

std::optional<AxisProfile> SampleAxis(const CoilModel& model, SampleLine z,
                                      const CancelFlag& cancelled) {
  AxisProfile profile{z, {}};
  profile.values.reserve(static_cast<std::size_t>(z.count()));
  for (int i = 0; i < z.count(); ++i) {
    if (i % 64 == 0 && Cancelled(cancelled)) return std::nullopt;
    profile.values.push_back(FieldAt(model, 0, 0, z.at(i)));
  }
  return profile;
}

std::optional<PlaneMap> SamplePlane(const CoilModel& model, MapPlane plane, SampleLine line,
                                    const CancelFlag& cancelled) {
  PlaneMap map{plane, line, {}};
  const int n = line.count();
  map.values.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  const auto cell = [&map, n](int column, int row) -> FieldValue& {
    return map.values[static_cast<std::size_t>(row) * static_cast<std::size_t>(n) +
                      static_cast<std::size_t>(column)];
  };
  // The quarter with both coordinates at or above 0, then its mirrors.
  for (int row = line.halfCount; row < n; ++row) {
    if (Cancelled(cancelled)) return std::nullopt;
    const int mirrorRow = n - 1 - row;
    for (int column = line.halfCount; column < n; ++column) {
      const int mirrorColumn = n - 1 - column;
      const FieldValue v = FieldAt(model, map.x(column), map.y(row), map.z(row));
      cell(column, row) = v;
      cell(mirrorColumn, row) = Mirrored(v, plane, true, false);
      cell(column, mirrorRow) = Mirrored(v, plane, false, true);
      cell(mirrorColumn, mirrorRow) = Mirrored(v, plane, true, true);
    }
  }
  return map;
}

}  // namespace tolvex
