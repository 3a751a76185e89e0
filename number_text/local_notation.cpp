#include "local_notation.h"

#include <algorithm>

#include "decimal_mark.h"

namespace tolvex {

std::string InLocalNotation(std::string_view text) {
  std::string local(text);
  std::replace(local.begin(), local.end(), '.', DecimalMark());
  return local;
}

}  // namespace tolvex
