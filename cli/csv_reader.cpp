/*
 * Turns a byte stream into CSV records, one per call of Next. Cells are read through Peek and
 * Take, so refilling the buffer, counting lines and noticing the end happen in one place; only the
 * byte order mark is matched in the buffer directly. A malformed record comes back with its fault
 * set and no cells, and reading goes on after the line where it broke off.
 */
#include "csv_reader.h"

#include <utility>

namespace tolvex::cli {

namespace {
constexpr std::size_t kBufferSize = std::size_t{1} << 16;
constexpr int kEnd = -1;
}  // namespace

CsvReader::CsvReader(std::FILE* input, char separator, std::function<void()> before_wait)
    : input_(input),
      separator_(separator),
      before_wait_(std::move(before_wait)),
      buffer_(kBufferSize) {}

int CsvReader::Peek() {
  if (position_ == filled_) {
    if (at_end_) return kEnd;
    if (before_wait_) before_wait_();
    filled_ = std::fread(buffer_.data(), 1, buffer_.size(), input_);
    position_ = 0;
    // An empty read is final: at_end_ stops further fread calls, and read_failed_ tells an error
    // from a plain end, since Next returns false for both.
    if (filled_ == 0) {
      at_end_ = true;
      read_failed_ = std::ferror(input_) != 0;
      return kEnd;
    }
  }
  // Without the cast, byte 0xFF could come out as -1 where char is signed, and pass for kEnd.
  return static_cast<unsigned char>(buffer_[position_]);
}

int CsvReader::Take() {
  const int c = Peek();
  if (c != kEnd) ++position_;
  if (c == '\n') ++line_;
  return c;
}

void CsvReader::SkipRestOfLine() {
  for (int c = Take(); c != kEnd && c != '\n'; c = Take()) {
  }
}

bool CsvReader::ReadCell(std::string& cell, CsvRecord& record, bool& record_ended) {
  int c = Peek();
  if (c == '"' && cell.empty()) {
    Take();
    const long opened = line_;
    for (;;) {
      c = Take();
      if (c == kEnd) {
        record.fault = "the quote opened on line " + std::to_string(opened) + " is never closed";
        return false;
      }
      if (c == '"') {
        // A doubled quote stands for one: "a""b" gives the cell a"b, and a single quote closes the
        // cell.
        if (Peek() != '"') break;
        Take();
      }
      cell.push_back(static_cast<char>(c));
    }
    c = Peek();
    if (c == '\r') {
      Take();
      c = Peek();
      if (c != '\n') {
        record.fault = "a carriage return after a closing quote";
        return false;
      }
    }
    if (c != kEnd && c != '\n' && c != separator_) {
      record.fault = "text after a closing quote";
      return false;
    }
  } else {
    for (;;) {
      c = Peek();
      if (c == kEnd || c == '\n' || c == separator_) break;
      if (c == '"') {
        record.fault = "a quote inside a cell that does not start with one";
        return false;
      }
      Take();
      cell.push_back(static_cast<char>(c));
    }
    // CRLF ends the line; the CR is no part of the cell.
    if (c == '\n' && !cell.empty() && cell.back() == '\r') cell.pop_back();
  }
  // At the end of input Take gives kEnd, so a last line without a newline still ends its record,
  // while a last line "a," goes round again for a second, empty cell.
  c = Take();
  record_ended = c != separator_;
  return true;
}

bool CsvReader::Next(CsvRecord& record) {
  record.fault.clear();
  if (!started_) {
    started_ = true;
    // A byte order mark: the three bytes of U+FEFF in UTF-8.
    static constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
    if (Peek() == kMark[0]) {
      std::size_t matched = 0;
      while (matched < 3 && position_ + matched < filled_ &&
             static_cast<unsigned char>(buffer_[position_ + matched]) == kMark[matched])
        ++matched;
      if (matched == 3) position_ += 3;
    }
  }
  // Empty lines, with or without CR, are no records. A CR that ends no
  // line belongs to the first cell.
  bool leading_cr = false;
  for (;;) {
    const int c = Peek();
    if (c == kEnd) return false;
    if (c == '\n') {
      Take();
      continue;
    }
    if (c == '\r') {
      // Peek sees only one byte ahead, so the CR has to be taken before the byte after it can be
      // tested; leading_cr lets the first cell get it back.
      Take();
      if (Peek() == '\n') continue;
      leading_cr = true;
    }
    break;
  }
  record.line = line_;
  bool ended = false;
  std::size_t used = 0;
  // The cells' strings are kept from record to record, so that a steady
  // stream of rows allocates nothing.
  while (!ended) {
    if (used == record.cells.size()) record.cells.emplace_back();
    std::string& cell = record.cells[used];
    cell.clear();
    if (leading_cr) {
      cell.push_back('\r');
      leading_cr = false;
    }
    if (!ReadCell(cell, record, ended)) {
      record.cells.clear();
      SkipRestOfLine();
      return true;
    }
    ++used;
  }
  // Drops the strings left over from a longer earlier record.
  record.cells.resize(used);
  return true;
}

}  // namespace tolvex::cli
