#pragma once

#include <string_view>

namespace tolvex {

// The two dialects of CSV that spreadsheets write, chosen by the decimal
// mark of the user's regional settings: "." in numbers with "," between the
// columns, or "," in numbers with ";" between them.
constexpr char SeparatorFor(char decimal_mark) { return decimal_mark == ',' ? ';' : ','; }
constexpr char DecimalMarkFor(char separator) { return separator == ';' ? ',' : '.'; }

// The separator a line of column names is written with: ";" when the line
// holds a ";" and no ",", otherwise ",". A name never holds either, so the
// one that occurs is the one between the names.
constexpr char SeparatorOfNames(std::string_view line) {
  return line.find(';') != std::string_view::npos && line.find(',') == std::string_view::npos ? ';'
                                                                                              : ',';
}

}  // namespace tolvex
