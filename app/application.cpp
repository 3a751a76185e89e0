#include "application.h"

#include "decimal_mark_locale.h"
#include "error_report.h"

namespace tolvex {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  // The window's handlers report their own errors; anything else that
  // escapes an event handler is reported here and the loop goes on.
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(error);
    return false;
  }
}

bool Application::event(QEvent* event) {
  // Qt's notice that the regional settings changed: the separator follows.
  if (event->type() == QEvent::LocaleChange) LoadDecimalMark();
  return QApplication::event(event);
}

}  // namespace tolvex
