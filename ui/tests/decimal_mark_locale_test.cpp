// The separator follows the user's regional settings as Qt reads them from
// the environment: run once per locale, with the separator expected there.

#include "decimal_mark_locale.h"

#include <QLocale>
#include <cstdio>

#include "number_text.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') return 2;
  tolvex::LoadDecimalMark();
  const char expected = argv[1][0];
  const bool ok = tolvex::DecimalMark() == expected;
  std::printf("locale %s: separator '%c', expected '%c'\n", qPrintable(QLocale::system().name()),
              tolvex::DecimalMark(), expected);
  std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
  return ok ? 0 : 1;
}
