#include "plot_cursor.h"

#include <algorithm>

namespace tolvex::plot {

namespace {

// How many samples there are across and up.
Cell CellCount(const FieldSamples& samples, Picture picture) {
  if (picture == Picture::Profile) return {samples.profile.z.count(), 1};
  const int n = samples.map.line.count();
  return {n, n};
}

}  // namespace

Cell HomeCell(const FieldSamples& samples, Picture picture) {
  if (picture == Picture::Profile) return {samples.profile.z.halfCount, 0};
  const int middle = samples.map.line.halfCount;
  return {middle, middle};
}

bool HasCell(const FieldSamples& samples, Picture picture, Cell cell) {
  const Cell count = CellCount(samples, picture);
  return cell.column >= 0 && cell.row >= 0 && cell.column < count.column && cell.row < count.row;
}

Cell MovedCursor(const FieldSamples& samples, Picture picture, std::optional<Cell> cursor,
                 CursorKey key, bool tenAtATime) {
  Cell cell = cursor.value_or(HomeCell(samples, picture));
  const int stride = tenAtATime ? 10 : 1;
  switch (key) {
    case CursorKey::Left:
      cell.column -= stride;
      break;
    case CursorKey::Right:
      cell.column += stride;
      break;
    case CursorKey::Up:
      cell.row += stride;
      break;
    case CursorKey::Down:
      cell.row -= stride;
      break;
    case CursorKey::Home:
      cell = HomeCell(samples, picture);
      break;
  }
  const Cell count = CellCount(samples, picture);
  return {std::clamp(cell.column, 0, count.column - 1), std::clamp(cell.row, 0, count.row - 1)};
}

std::array<long double, 3> PointOf(const FieldSamples& samples, Picture picture, Cell cell) {
  if (picture == Picture::Profile) return {0, 0, samples.profile.z.at(cell.column)};
  const PlaneMap& map = samples.map;
  return {map.x(cell.column), map.y(cell.row), map.z(cell.row)};
}

}  // namespace tolvex::plot
