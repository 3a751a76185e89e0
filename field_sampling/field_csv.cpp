/*
 * Writes a sampled profile and map as one text table of eleven columns: three coordinates, four
 * values of the thin turn and four of the winding. All cells go through a single CsvWriter whose
 * separator is derived from the decimal mark, so the same mark has to reach each number. The
 * profile's rows come first, then the map's, with the column running fastest.
 */
#include "field_csv.h"

#include <algorithm>

#include "csv_dialect.h"
#include "csv_writer.h"
#include "exact_text.h"

namespace tolvex {

namespace {

// An undefined value still takes its four cells, left empty, so that the columns after it stay
// aligned.
void WriteValue(CsvWriter& out, const FieldValue& v, char decimalMark) {
  for (const long double component : {v.Bx, v.By, v.Bz, v.Bmod})
    out.Cell(v.defined ? CsvNumber(component, decimalMark) : std::string());
}

// The point, then the thin turn's field and the winding's.
void WriteRow(CsvWriter& out, long double x, long double y, long double z, const FieldValue& thin,
              const FieldValue& winding, char decimalMark) {
  for (const long double coordinate : {x, y, z}) out.Cell(CsvNumber(coordinate, decimalMark));
  WriteValue(out, thin, decimalMark);
  WriteValue(out, winding, decimalMark);
  out.EndRecord();
}

}  // namespace

std::string CsvNumber(long double value, char decimalMark) {
  std::string text = ShortestDecimal(value);
  std::replace(text.begin(), text.end(), '.', decimalMark);
  return text;
}

std::string FieldCsv(const AxisProfile& profile, const PlaneMap& map, char decimalMark) {
  CsvWriter out(SeparatorFor(decimalMark));
  for (const char* heading : {"x (m)", "y (m)", "z (m)", "Bx (T)", "By (T)", "Bz (T)", "|B| (T)",
                              "Bxw (T)", "Byw (T)", "Bzw (T)", "|B|w (T)"})
    out.Cell(heading);
  out.EndRecord();
  // Both vectors are indexed unchecked and must hold a value for each point of z.
  for (int i = 0; i < profile.z.count(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    WriteRow(out, 0, 0, profile.z.at(i), profile.values[at], profile.winding[at], decimalMark);
  }
  const int n = map.line.count();
  // A map sampled without the winding has an empty vector that must not be indexed; a default
  // FieldValue is undefined and gives four empty cells instead.
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column)
      WriteRow(out, map.x(column), map.y(row), map.z(row), map.at(column, row),
               map.winding.empty() ? FieldValue{} : map.at(column, row, FieldModel::Winding),
               decimalMark);
  }
  return out.Text();
}

}  // namespace tolvex
