#pragma once

// The cursor over the pictures of the field, free of any toolkit: where it
// starts when the keyboard takes it, where a key moves it, and the point of
// space its sample stands for, which choosing the sample makes the window's
// point. Every front end maps its own keys and clicks onto these.

#include <array>
#include <optional>

#include "field_samples.h"

namespace tolvex::plot {

// The two pictures with a cursor.
enum class Picture {
  Profile,  // along the axis: one row of samples
  Map,      // over the plane
};

// A sample of a picture; the profile's are all in row 0.
struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

// The keys that move the cursor: a sample at a time, ten with Ctrl held
// (Up is towards larger values), and Home back to the start.
enum class CursorKey { Left, Right, Up, Down, Home };

// Where the cursor starts: the middle sample, the centre of the coil.
Cell HomeCell(const FieldSamples& samples, Picture picture);
// Whether the picture has such a sample: a cursor kept over new samples
// stays only if so.
bool HasCell(const FieldSamples& samples, Picture picture, Cell cell);
// Where a key takes the cursor, from the home cell when there is none yet,
// never off the picture.
Cell MovedCursor(const FieldSamples& samples, Picture picture, std::optional<Cell> cursor,
                 CursorKey key, bool tenAtATime);
// The point (x, y, z) a sample stands for: the profile's on the axis, the
// map's in its plane.
std::array<long double, 3> PointOf(const FieldSamples& samples, Picture picture, Cell cell);

}  // namespace tolvex::plot
