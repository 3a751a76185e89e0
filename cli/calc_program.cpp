#include "calc_program.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "arithmetic_mode.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "decimal_mark.h"
#include "design_table.h"
#include "options.h"

#ifndef TOLVEX_VERSION
#error "TOLVEX_VERSION must be defined by the build"
#endif

namespace tolvex::cli {

namespace {

constexpr const char* kProgram = "tolvex-calc";

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void Report(std::FILE* errors, const std::string& text) {
  std::fprintf(errors, "%s: %s\n", kProgram, ValidUtf8(text).c_str());
}

std::string Where(const std::string& name, long line) { return name + ":" + std::to_string(line); }

}  // namespace

int RunCalcProgram(const std::vector<std::string>& arguments, std::FILE* input, std::FILE* output,
                   std::FILE* errors) {
  Options options;
  std::string fault;
  if (!ReadOptions(arguments, options, fault)) {
    Report(errors, fault + " (see tolvex-calc --help)");
    return kCannotRun;
  }
  if (options.action == Options::Action::Help) {
    std::fputs(UsageText().c_str(), output);
    return std::fflush(output) == 0 ? kAllAnswered : kCannotRun;
  }
  if (options.action == Options::Action::Version) {
    std::fprintf(output, "tolvex-calc (Tolvex) %s\n", TOLVEX_VERSION);
    return std::fflush(output) == 0 ? kAllAnswered : kCannotRun;
  }

  std::unique_ptr<std::FILE, FileCloser> opened;
  std::string name = "(standard input)";
  if (options.input != "-") {
    name = options.input;
    opened.reset(std::fopen(options.input.c_str(), "rb"));
    if (!opened) {
      Report(errors, "cannot open '" + name + "': " + std::strerror(errno));
      return kCannotRun;
    }
    input = opened.get();
  }

  SetArithmeticMode();
  LoadDecimalMarkFrom(std::string(1, options.decimal_mark));
  const char separator = options.decimal_mark == ',' ? ';' : ',';
  CsvWriter out(output, separator);
  // Whatever is answered goes out before the reader waits for more input,
  // so a program that feeds rows one at a time gets each answer at once.
  CsvReader reader(input, separator, [&out] { out.Flush(); });

  CsvRecord record;
  if (!reader.Next(record)) {
    Report(errors, reader.ReadFailed() ? "cannot read '" + name + "'"
                                       : Where(name, 1) + ": no header line: the input is empty");
    return kCannotRun;
  }
  if (!record.fault.empty()) {
    Report(errors,
           Where(name, record.line) + ": the header line is no CSV record: " + record.fault);
    return kCannotRun;
  }
  Columns columns;
  const std::vector<HeaderFault> header_faults = ReadHeader(record.cells, columns);
  if (!header_faults.empty()) {
    const HeaderFault& first = header_faults.front();
    Report(errors, Where(name, record.line) + ": column " + std::to_string(first.column) + ": " +
                       first.reason);
    return kCannotRun;
  }

  const DesignTable table(std::move(columns), options.exact);
  const std::size_t width = record.cells.size();
  table.WriteHeader(out);
  int status = kAllAnswered;
  while (reader.Next(record)) {
    if (record.fault.empty() && record.cells.size() != width) {
      record.fault = std::to_string(record.cells.size()) +
                     (record.cells.size() == 1 ? " cell" : " cells") + " where the header names " +
                     std::to_string(width);
    }
    if (!record.fault.empty()) {
      out.Flush();
      Report(errors, Where(name, record.line) + ": " + record.fault);
      status = kSomeLinesUnread;
      continue;
    }
    table.Answer(record.cells, out);
  }
  if (reader.ReadFailed()) {
    Report(errors, "cannot read '" + name + "' to its end");
    status = kCannotRun;
  }
  if (!out.Flush()) {
    Report(errors, std::string("cannot write the answers: ") + std::strerror(errno));
    return kCannotRun;
  }
  return status;
}

}  // namespace tolvex::cli
