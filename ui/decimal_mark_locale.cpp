#include "decimal_mark_locale.h"

#include <QLocale>

#include "number_text.h"

namespace tolvex {

void LoadDecimalMark() { LoadDecimalMarkFrom(QLocale::system().decimalPoint().toStdString()); }

}  // namespace tolvex
