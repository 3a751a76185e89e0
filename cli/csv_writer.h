#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tolvex::cli {

// Writes RFC 4180 records to a stream, collecting them in a buffer that goes
// out in large blocks and whenever Flush is called. A cell is quoted only
// when it holds the separator, a quote, a line break or a blank at either
// end. The output is always valid UTF-8: a byte that is no part of a valid
// UTF-8 sequence becomes U+FFFD, as it does when such a text is shown in a
// window.
class CsvWriter {
 public:
  CsvWriter(std::FILE* output, char separator);
  ~CsvWriter();
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  void Cell(std::string_view text);
  void EndRecord();
  // False once any write of the stream failed.
  bool Flush();

 private:
  std::FILE* output_;
  char separator_;
  bool first_in_record_ = true;
  bool failed_ = false;
  std::string buffer_;
};

// `text` with every byte that is no part of a valid UTF-8 sequence replaced
// by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace tolvex::cli
