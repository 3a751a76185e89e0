#pragma once

#include <string>

#include "field_sampling.h"

namespace tolvex {

// The sampled values as a table a spreadsheet opens in the user's regional
// settings: with "," as the decimal mark the columns are separated by ";",
// otherwise by ",". One line per point: x, y, z in m, then Bx, By, Bz and
// |B| in T of the thin turn and the same four of the winding, the profile's points first and then
// the map's, empty cells where a point has no value. Every number is the shortest decimal that
// reads back to the very extended value.
std::string FieldCsv(const AxisProfile& profile, const PlaneMap& map, char decimalMark);

// One number as the table writes it.
std::string CsvNumber(long double value, char decimalMark);

}  // namespace tolvex
