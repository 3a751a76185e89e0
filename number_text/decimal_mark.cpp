#include "decimal_mark.h"

namespace tolvex {

namespace {
// One thread runs every conversion and every reload, so a plain variable.
char decimal_mark = '.';
}  // namespace

char DecimalMark() { return decimal_mark; }

void LoadDecimalMarkFrom(std::string_view separator) {
  // A separator of several bytes (a multi-byte UTF-8 character or a longer
  // string) cannot be matched byte by byte against a field's text; the
  // conversions then fall back to the point.
  decimal_mark = separator.size() == 1 ? separator.front() : '.';
}

}  // namespace tolvex
