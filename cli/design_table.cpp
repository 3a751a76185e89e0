#include "design_table.h"

#include <array>
#include <utility>

#include "commands.h"
#include "exact_text.h"
#include "outcome.h"
#include "row_form.h"
#include "start_texts.h"
#include "utf8.h"

namespace tolvex::cli {

namespace {

struct InputColumn {
  const char* name;
  Edit field;
};

// The window's captions of the inputs; U and I both fill the source field.
constexpr std::array<InputColumn, 12> kInputColumns{{
    {"a1", Edit::a1},
    {"a2", Edit::a2},
    {"b2", Edit::b2},
    {"H", Edit::H},
    {"D", Edit::D},
    {"Lambda", Edit::Lambda},
    {"Roe", Edit::Roe},
    {"Ro", Edit::Ro},
    {"x", Edit::x},
    {"y", Edit::y},
    {"z", Edit::z},
    {"U", Edit::Source1},
}};

struct ResultColumn {
  Edit field;
  const char* name;  // for the source's read-out: named by the source kind
};

// The read-outs, in the order ReadOutValues gives them.
constexpr std::array<ResultColumn, kReadOutCount> kResultColumns{{
    {Edit::b1, "b1"},
    {Edit::N, "N"},
    {Edit::R, "R"},
    {Edit::Source2, nullptr},
    {Edit::j, "j"},
    {Edit::jcond, "jcond"},
    {Edit::P, "P"},
    {Edit::B0, "B0"},
    {Edit::K0, "K0"},
    {Edit::Bx, "Bx"},
    {Edit::By, "By"},
    {Edit::Bz, "Bz"},
    {Edit::Bmod, "Bmod"},
    {Edit::Fi0, "Fi"},
    {Edit::m, "m"},
}};

std::string_view WithoutBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view name) { return "'" + ValidUtf8(name) + "'"; }

}  // namespace

std::vector<HeaderFault> ReadHeader(const std::vector<std::string>& names, Columns& columns) {
  std::vector<HeaderFault> faults;
  columns.fields.clear();
  columns.source = kStartSource;
  std::array<int, kEditCount> named_in{};  // the column naming a field, 0 for none
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int column = static_cast<int>(i) + 1;
    const std::string_view name = WithoutBlanks(names[i]);
    Edit field = Edit::Ready;
    SourceKind source = SourceKind::VoltageSource;
    if (name == "I") {
      field = Edit::Source1;
      source = SourceKind::CurrentSource;
    } else {
      for (const InputColumn& input : kInputColumns) {
        if (name == input.name) field = input.field;
      }
    }
    if (field == Edit::Ready) {
      faults.push_back({column, "unknown column " + Quoted(name) +
                                    " (the columns are a1 a2 b2 H D Lambda Roe Ro U I x y z)"});
      continue;
    }
    int& earlier = named_in[static_cast<std::size_t>(field)];
    if (earlier != 0) {
      if (field == Edit::Source1 && source != columns.source) {
        faults.push_back({column, "U and I together (column " + std::to_string(earlier) +
                                      "): a table gives one supply quantity, not both"});
      } else {
        faults.push_back(
            {column, "column " + Quoted(name) + " repeats column " + std::to_string(earlier)});
      }
      continue;
    }
    earlier = column;
    if (field == Edit::Source1) columns.source = source;
    columns.fields.push_back(field);
  }
  return faults;
}

DesignTable::DesignTable(Columns columns, bool exact)
    : columns_(std::move(columns)), exact_(exact), start_texts_(kEditCount) {
  for (int i = 0; i < kEditCount; ++i) {
    const auto field = static_cast<Edit>(i);
    start_texts_[static_cast<std::size_t>(i)] = StartText(field);
  }
}

void DesignTable::WriteHeader(CsvWriter& out) const {
  out.Cell("status");
  out.Cell("message");
  for (const ResultColumn& result : kResultColumns) {
    std::string name = result.name != nullptr                         ? result.name
                       : columns_.source == SourceKind::VoltageSource ? "I"
                                                                      : "U";
    out.Cell(name);
    if (exact_) {
      out.Cell(name + "_exact");
      out.Cell(name + "_hex");
    }
  }
  out.EndRecord();
}

void DesignTable::Answer(const std::vector<std::string>& cells, CsvWriter& out) const {
  RowForm form(columns_.source);
  for (int i = 0; i < kEditCount; ++i) {
    form.SetText(static_cast<Edit>(i), start_texts_[static_cast<std::size_t>(i)]);
  }
  for (std::size_t i = 0; i < columns_.fields.size(); ++i)
    form.SetText(columns_.fields[i], cells[i]);
  form.SetText(Edit::Ready, kStatusReady);

  CoilModel model;
  const CalculateOutcome outcome = CalculateCatchingErrors(form, model);
  using Kind = CalculateOutcome::Kind;
  out.Cell(outcome.kind == Kind::Ready         ? "ok"
           : outcome.kind == Kind::CheckFailed ? "check"
                                               : "error");
  out.Cell(outcome.message);
  if (outcome.kind != Kind::Ready) {
    for (std::size_t i = 0; i < kResultColumns.size() * (exact_ ? 3 : 1); ++i) out.Cell("");
    out.EndRecord();
    return;
  }
  if (!exact_) {
    for (const ResultColumn& result : kResultColumns) out.Cell(form.Text(result.field));
  } else {
    for (const ReadOutValue& result : ReadOutValues(model, columns_.source)) {
      out.Cell(form.Text(result.field));
      out.Cell(ShortestDecimal(result.value));
      out.Cell(HexFloat(result.value));
    }
  }
  out.EndRecord();
}

}  // namespace tolvex::cli
