/*
 * Builds CSV text in memory and hands it to a stdio stream in large pieces. A record is a run of
 * Cell calls closed by EndRecord; each cell is first made valid UTF-8, then quoted if its text
 * needs it. A failed write is remembered in failed_, and text added after it is dropped at the
 * next Flush.
 */
#include "csv_writer.h"

#include <cstddef>

namespace tolvex::cli {

namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 16;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at the start of `text`, 0 if none.
std::size_t ValidSequence(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  std::size_t length;
  // These bounds narrow the second byte only: E0 80 80 is refused because 80 is below A0. Later
  // bytes take the full range 80 to BF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;   // no overlong forms
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = ValidSequence(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

bool NeedsQuotes(std::string_view text, char separator) {
  if (text.empty()) return false;
  if (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t')
    return true;
  for (const char c : text) {
    if (c == separator || c == '"' || c == '\n' || c == '\r') return true;
  }
  return false;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = ValidSequence(text);
    if (length == 0) {
      valid += kReplacement;
      // Moving on by one byte keeps valid text that follows a bad byte; a cut-off E2 82 at the end
      // gives two replacements.
      text.remove_prefix(1);
    } else {
      valid.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return valid;
}

CsvWriter::CsvWriter(std::FILE* output, char separator) : output_(output), separator_(separator) {
  // EndRecord flushes from kFlushSize on, so the text can outgrow this reserve only when a single
  // record is longer than kFlushSize.
  buffer_.reserve(2 * kFlushSize);
}

// The result is lost here, so a caller that must know of a failure calls Flush itself first. The
// stream must still be open, as Flush calls fflush even with an empty buffer.
CsvWriter::~CsvWriter() { Flush(); }

void CsvWriter::Cell(std::string_view text) {
  if (!first_in_record_) buffer_.push_back(separator_);
  first_in_record_ = false;
  // Declared outside the branch because text may view it until the cell is appended.
  std::string valid;
  if (!IsValidUtf8(text)) {
    valid = ValidUtf8(text);
    text = valid;
  }
  if (!NeedsQuotes(text, separator_)) {
    buffer_.append(text);
    return;
  }
  buffer_.push_back('"');
  for (const char c : text) {
    if (c == '"') buffer_.push_back('"');
    buffer_.push_back(c);
  }
  buffer_.push_back('"');
}

void CsvWriter::EndRecord() {
  buffer_.push_back('\n');
  first_in_record_ = true;
  if (buffer_.size() >= kFlushSize) Flush();
}

bool CsvWriter::Flush() {
  if (!buffer_.empty() && !failed_) {
    failed_ = std::fwrite(buffer_.data(), 1, buffer_.size(), output_) != buffer_.size();
  }
  buffer_.clear();
  if (!failed_) failed_ = std::fflush(output_) != 0;
  return !failed_;
}

}  // namespace tolvex::cli
