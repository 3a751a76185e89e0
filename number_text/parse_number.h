#pragma once

#include <string_view>

namespace tolvex {

// A field's text (UTF-8) to its extended value. Throws EConvertError
// "'<trimmed text>' is not a valid floating point value" for a text that is
// no number or overflows. Raises no arithmetic fault and leaves the
// floating-point state as it found it.
long double ParseNumber(std::string_view text);

}  // namespace tolvex
