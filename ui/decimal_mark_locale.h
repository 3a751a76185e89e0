#pragma once

namespace tolvex {

// Sets DecimalMark from the user's regional settings (Qt's system locale:
// LC_ALL, LC_NUMERIC, LANG).
void LoadDecimalMark();

}  // namespace tolvex
