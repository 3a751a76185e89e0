#include "extended.h"

namespace tolvex::detail {

// Out of line, so that the arithmetic's fast path stays small.
void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseOverflow() { throw EOverflow(); }

}  // namespace tolvex::detail
