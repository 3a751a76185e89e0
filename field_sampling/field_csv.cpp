#include "field_csv.h"

#include <charconv>
#include <iterator>

namespace tolvex {

namespace {

// 21 significant digits tell apart any two values with a 64-bit significand.
constexpr int kDigitsAfterFirst = 20;

void AppendRow(std::string& out, long double x, long double y, long double z, const FieldValue& v,
               char separator, char decimalMark) {
  for (long double coordinate : {x, y, z}) {
    out += CsvNumber(coordinate, decimalMark);
    out += separator;
  }
  const long double components[] = {v.Bx, v.By, v.Bz, v.Bmod};
  for (std::size_t i = 0; i < std::size(components); ++i) {
    if (v.defined) out += CsvNumber(components[i], decimalMark);
    out += i + 1 < std::size(components) ? separator : '\n';
  }
}

}  // namespace

std::string CsvNumber(long double value, char decimalMark) {
  char buffer[64];
  // to_chars never looks at the C locale, which Qt sets from the desktop's.
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                    std::chars_format::scientific, kDigitsAfterFirst);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == '.') c = decimalMark;
  }
  return text;
}

std::string FieldCsv(const AxisProfile& profile, const PlaneMap& map, char decimalMark) {
  const char separator = decimalMark == ',' ? ';' : ',';
  std::string out;
  for (const char* heading : {"x (m)", "y (m)", "z (m)", "Bx (T)", "By (T)", "Bz (T)"}) {
    out += heading;
    out += separator;
  }
  out += "|B| (T)\n";
  for (int i = 0; i < profile.z.count(); ++i)
    AppendRow(out, 0, 0, profile.z.at(i), profile.values[static_cast<std::size_t>(i)], separator,
              decimalMark);
  const int n = map.line.count();
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column)
      AppendRow(out, map.x(column), map.y(row), map.z(row), map.at(column, row), separator,
                decimalMark);
  }
  return out;
}

}  // namespace tolvex
