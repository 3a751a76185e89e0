#include "field_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "arithmetic_mode.h"
#include "extended_literal.h"
#include "figures.h"
#include "nearest_extended.h"
#include "sampled_coil.h"

namespace tolvex {
namespace {

using test::operator""_ext;
using test::SameBits;

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, separator)) cells.push_back(cell);
  if (!line.empty() && line.back() == separator) cells.emplace_back();
  return cells;
}

// What a reader that knows the separator gets back from a cell.
// Read as the extended value nearest the text: strtold would read to the
// platform's long double, which is wider than the format on ARM64.
long double ReadBack(std::string cell, char decimalMark) {
  std::replace(cell.begin(), cell.end(), decimalMark, '.');
  return test::NearestExtended(cell);
}

class FieldCsvTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { SetArithmeticMode(); }
};

// Every line has the eleven columns, every number reads back to its very
// bits, and a point without a value has empty field cells: the thin turn's
// on its sides, never the winding's.
TEST_P(FieldCsvTest, ColumnsAndValuesReadBackExactly) {
  const char mark = GetParam();
  const char separator = mark == ',' ? ';' : ',';
  const CoilModel coil = test::ComputedDefaultCoil();
  const CancelFlag running{false};
  const std::optional<AxisProfile> profile = SampleAxis(coil, SampleLine{3.03L, 4}, running);
  const std::optional<PlaneMap> map =
      SamplePlane(coil, MapPlane::MidPlane, SampleLine{1, 2}, running);
  ASSERT_TRUE(profile && map);

  std::istringstream csv(FieldCsv(*profile, *map, mark));
  std::string line;
  ASSERT_TRUE(std::getline(csv, line));
  EXPECT_EQ(Split(line, separator).size(), 11u) << line;
  struct Row {
    const FieldValue* thin;
    const FieldValue* winding;
    std::array<long double, 3> point;
  };
  std::vector<Row> expected;
  for (int i = 0; i < profile->z.count(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    expected.push_back({&profile->values[at], &profile->winding[at], {0, 0, profile->z.at(i)}});
  }
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column)
      expected.push_back({&map->at(column, row),
                          &map->at(column, row, FieldModel::Winding),
                          {map->x(column), map->y(row), map->z(row)}});
  }
  int undefinedRows = 0;
  for (const auto& [thin, winding, point] : expected) {
    ASSERT_TRUE(std::getline(csv, line));
    const std::vector<std::string> cells = Split(line, separator);
    ASSERT_EQ(cells.size(), 11u) << line;
    EXPECT_EQ(line.find(mark == ',' ? '.' : ';'), std::string::npos) << line;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameBits(ReadBack(cells[i], mark), point[i])) << line;
    ASSERT_TRUE(winding->defined) << line;
    for (const auto& [value, first] : {std::pair{thin, 3}, {winding, 7}}) {
      const long double fields[] = {value->Bx, value->By, value->Bz, value->Bmod};
      for (int i = 0; i < 4; ++i) {
        const std::string& cell = cells[static_cast<std::size_t>(first + i)];
        if (value->defined) {
          EXPECT_TRUE(SameBits(ReadBack(cell, mark), fields[i])) << line;
        } else {
          EXPECT_EQ(cell, "") << line;
        }
      }
    }
    if (!thin->defined) ++undefinedRows;
  }
  EXPECT_GT(undefinedRows, 0);
  EXPECT_FALSE(std::getline(csv, line));
}

INSTANTIATE_TEST_SUITE_P(DecimalMarks, FieldCsvTest, ::testing::Values(',', '.'));

TEST(CsvNumberTest, KeepsTheLastBitOfAwkwardValues) {
  // Extended values on every processor, also where long double is wider.
  for (const long double v :
       {0.1_ext, -1.330204e-5_ext, 3.4e-4932_ext, 1.18e4932_ext, 0.333333333333333333333_ext}) {
    EXPECT_TRUE(SameBits(ReadBack(CsvNumber(v, ','), ','), v)) << CsvNumber(v, ',');
  }
}

}  // namespace
}  // namespace tolvex
