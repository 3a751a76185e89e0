#pragma once

#include <string>
#include <string_view>

namespace tolvex {

// A number the program itself writes into a field (a start text, a preset),
// kept in the source with "." as its separator, in the notation that
// ParseNumber accepts now: every "." becomes DecimalMark. Nothing else of
// the text changes, so "1.67E-8" becomes "1,67E-8" under ",".
std::string InLocalNotation(std::string_view text);

}  // namespace tolvex
