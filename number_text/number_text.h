#pragma once

// What the rest of the program uses of the text conversions: the decimal
// separator, text to number and number to text.

#include "decimal_mark.h"
#include "format_result.h"
#include "parse_number.h"
