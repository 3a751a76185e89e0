// One truth: the real tolvex-calc and the commands behind the window, given
// the same texts, must show the same texts. The window's side is "Расчет"
// on a form that starts with the window's start texts, typed by hand here,
// so that a wrong start text in the program shows too.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "csv_reader.h"
#include "decimal_mark.h"
#include "fake_form.h"
#include "local_notation.h"
#include "outcome.h"

namespace tolvex::cli {
namespace {

struct Cell {
  const char* column;
  std::string text;  // as typed, in the case's notation
};

struct TruthCase {
  const char* name;
  char mark;
  std::vector<Cell> cells;
};

// The results as tolvex-calc lists them, after its status and message
// columns.
constexpr std::array kReadOuts = {Edit::b1,    Edit::N,  Edit::R,    Edit::Source2, Edit::j,
                                  Edit::jcond, Edit::P,  Edit::B0,   Edit::K0,      Edit::Bx,
                                  Edit::By,    Edit::Bz, Edit::Bmod, Edit::Fi0,     Edit::m};

Edit FieldOf(const std::string& column) {
  const std::pair<const char*, Edit> fields[] = {
      {"a1", Edit::a1},     {"a2", Edit::a2},         {"b2", Edit::b2},   {"H", Edit::H},
      {"D", Edit::D},       {"Lambda", Edit::Lambda}, {"Roe", Edit::Roe}, {"Ro", Edit::Ro},
      {"U", Edit::Source1}, {"I", Edit::Source1},     {"x", Edit::x},     {"y", Edit::y},
      {"z", Edit::z}};
  for (const auto& [name, field] : fields) {
    if (column == name) return field;
  }
  ADD_FAILURE() << "no column " << column;
  return Edit::Ready;
}

// What the window shows after "Расчет": status, message, the read-outs
// (empty unless it computed).
std::vector<std::string> WindowTexts(const TruthCase& c) {
  LoadDecimalMarkFrom(std::string(1, c.mark));
  test::FakeForm form;
  for (std::string& text : form.texts) text = InLocalNotation(text);
  for (const Cell& cell : c.cells) {
    if (std::string(cell.column) == "I") form.source = SourceKind::CurrentSource;
    form.SetText(FieldOf(cell.column), cell.text);
  }
  CoilModel model;
  const CalculateOutcome outcome = CalculateCatchingErrors(form, model);
  using Kind = CalculateOutcome::Kind;
  std::vector<std::string> texts = {outcome.kind == Kind::Ready         ? "ok"
                                    : outcome.kind == Kind::CheckFailed ? "check"
                                                                        : "error",
                                    outcome.message};
  for (const Edit field : kReadOuts)
    texts.push_back(outcome.kind == Kind::Ready ? form.Text(field) : std::string());
  return texts;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

// The program's answer to a table of the case's one design, read back.
std::vector<std::string> ProgramTexts(const TruthCase& c) {
  const char separator = c.mark == ',' ? ';' : ',';
  std::string table;
  for (std::size_t i = 0; i < c.cells.size(); ++i)
    table += (i ? ";" : "") + std::string(c.cells[i].column);
  if (separator == ',') std::replace(table.begin(), table.end(), ';', ',');
  table += "\r\n";
  for (std::size_t i = 0; i < c.cells.size(); ++i) {
    if (i != 0) table += separator;
    table += Quoted(c.cells[i].text);
  }
  table += "\r\n";

  const std::string path = ::testing::TempDir() + "tolvex_truth_" + c.name + ".csv";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(table.data(), 1, table.size(), file);
  std::fclose(file);
  const std::string emulator = TOLVEX_CALC_EMULATOR;
  const std::string command = (emulator.empty() ? "" : "'" + emulator + "' ") + "'" +
                              TOLVEX_CALC_PROGRAM + "'" +
                              (c.mark == ',' ? " --decimal-mark ," : "") + " '" + path + "'";
  std::FILE* answer = popen(command.c_str(), "r");
  CsvReader reader(answer, separator);
  CsvRecord header;
  CsvRecord row;
  EXPECT_TRUE(reader.Next(header));
  EXPECT_TRUE(reader.Next(row));
  CsvRecord more;
  EXPECT_FALSE(reader.Next(more));
  EXPECT_EQ(pclose(answer), 0);
  std::remove(path.c_str());
  EXPECT_EQ(header.cells.size(), 17u);
  if (header.cells.size() == 17u) {
    const bool current = c.cells.front().column == std::string("I");
    EXPECT_EQ(header.cells[5], current ? "U" : "I");
  }
  return row.cells;
}

class MatchesWindowTest : public ::testing::TestWithParam<TruthCase> {};

TEST_P(MatchesWindowTest, ShowsTheWindowsTexts) {
  EXPECT_EQ(ProgramTexts(GetParam()), WindowTexts(GetParam()));
}

const std::string kNoNumber = "abc";

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchesWindowTest,
    ::testing::Values(
        // Computed, with the point off the centre and both sources.
        TruthCase{"start_texts", '.', {{"D", "0.001"}}},
        TruthCase{"every_input",
                  '.',
                  {{"a1", "0.05"},
                   {"a2", "0.08"},
                   {"b2", "0.06"},
                   {"H", "0.02"},
                   {"D", "0.0005"},
                   {"Lambda", "0.65"},
                   {"Roe", "2.69E-8"},
                   {"Ro", "2300"},
                   {"U", "12"},
                   {"x", "0.01"},
                   {"y", "-0.02"},
                   {"z", "0.03"}}},
        TruthCase{"current_source", '.', {{"I", "2.5"}, {"z", "0.1"}}},
        TruthCase{"off_centre", '.', {{"x", "0.3"}, {"y", "0.2"}, {"z", "-0.1"}}},
        TruthCase{"far_away", '.', {{"x", "100"}, {"y", "1E-3"}, {"z", "1E3"}}},
        TruthCase{"no_voltage", '.', {{"U", "0"}}},
        TruthCase{"negative_voltage", '.', {{"U", "-1"}}},
        TruthCase{"blanks_and_line_breaks", '.', {{"D", " \t0.001\r\n"}, {"Lambda", "\n.6 "}}},
        TruthCase{"walls_as_thick_as_the_wire",
                  '.',
                  {{"a1", "0.5"}, {"a2", "1"}, {"b2", "1"}, {"H", "0.25"}, {"D", "0.25"}}},
        // Failed checks.
        TruthCase{"check_a1", '.', {{"a1", "0"}, {"H", "0"}}},
        TruthCase{"check_a2", '.', {{"a2", "0.99"}}},
        TruthCase{"check_b2", '.', {{"a1", "0.5"}, {"a2", "1"}, {"b2", "0.5"}}},
        TruthCase{"check_H", '.', {{"H", "-1"}}}, TruthCase{"check_D", '.', {{"D", "0"}}},
        TruthCase{"check_D_wall", '.', {{"D", "0.02"}}},
        TruthCase{"check_D_height", '.', {{"H", "0.0005"}}},
        TruthCase{"check_Lambda", '.', {{"Lambda", "-0"}}},
        TruthCase{"check_Lambda_one", '.', {{"Lambda", "1"}}},
        TruthCase{"check_Roe", '.', {{"Roe", "0"}}}, TruthCase{"check_Ro", '.', {{"Ro", "-8700"}}},
        // Every kind of error.
        TruthCase{"not_a_number", '.', {{"D", kNoNumber}}}, TruthCase{"blank", '.', {{"U", "   "}}},
        TruthCase{"comma_under_a_point", '.', {{"Lambda", "0,6"}}},
        TruthCase{"quote_in_the_text", '.', {{"x", "1\"5"}}},
        TruthCase{"exponent_too_large", '.', {{"Ro", "1E5000"}}},
        TruthCase{"division_by_zero", '.', {{"D", "1E-1300"}}},
        TruthCase{"invalid_operation", '.', {{"x", "0.5"}}},
        TruthCase{"overflow", '.', {{"x", "1E2500"}}},
        // The comma as the mark: the start texts follow it.
        TruthCase{"comma_start_texts", ',', {{"D", "0,001"}}},
        TruthCase{"comma_current_off_centre", ',', {{"I", "0,5"}, {"x", "0,1"}, {"z", "1,5E-2"}}},
        TruthCase{"comma_point_is_no_number", ',', {{"Lambda", "0.6"}}},
        TruthCase{"comma_check", ',', {{"Lambda", "1"}}},
        TruthCase{"comma_division_by_zero", ',', {{"D", "1E-1300"}}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tolvex::cli
