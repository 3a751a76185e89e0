/*
 * Passes the system locale's decimal point to LoadDecimalMarkFrom as UTF-8.
 */
#include "decimal_mark_locale.h"

#include <QLocale>

#include "decimal_mark.h"

namespace tolvex {

void LoadDecimalMark() { LoadDecimalMarkFrom(QLocale::system().decimalPoint().toStdString()); }

}  // namespace tolvex
