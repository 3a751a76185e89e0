#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "coil_model.h"
#include "csv_writer.h"
#include "form_view.h"

namespace tolvex::cli {

// What the header line of a table of designs says: which input field each
// column fills, and which supply quantity the table gives.
struct Columns {
  std::vector<Edit> fields;
  SourceKind source;
};

// A header that names no table of designs.
struct HeaderFault {
  int column;  // counting from 1
  std::string reason;
};

// Reads the header's cells, which are the names of the window's captions
// (blanks around a name do not count). On a fault, `columns` is unspecified.
std::vector<HeaderFault> ReadHeader(const std::vector<std::string>& names, Columns& columns);

// Answers the designs of one table, one row each: every row is "Расчет" on
// a form of its own that starts as the window starts, with the row's cells
// typed into their fields, on a fresh CoilModel, so no row depends on any
// other.
class DesignTable {
 public:
  // `exact` adds each result's extended value beside its text. The decimal
  // mark must be loaded before.
  DesignTable(Columns columns, bool exact);

  void WriteHeader(CsvWriter& out) const;
  // `cells` holds one cell for each column.
  void Answer(const std::vector<std::string>& cells, CsvWriter& out) const;

 private:
  Columns columns_;
  bool exact_;
  std::vector<std::string> start_texts_;  // by Edit
};

}  // namespace tolvex::cli
