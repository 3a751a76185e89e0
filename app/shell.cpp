#include "shell.h"

#include <QIcon>
#include <QScreen>

#include "application.h"
#include "application_title.h"
#include "arithmetic_mode.h"
#include "decimal_mark_locale.h"
#include "error_channel.h"
#include "error_report.h"
#include "images.h"
#include "main_window.h"

namespace tolvex {

QPoint CentredPosition(QSize outer, QSize desktop, QPoint primaryTopLeft) {
  const int left = std::max(0, (desktop.width() - outer.width()) / 2);
  const int top = std::max(0, (desktop.height() - outer.height()) / 2);
  return primaryTopLeft + QPoint(left, top);
}

std::unique_ptr<QWidget> CreateMainWindow() { return std::make_unique<TfTolvex_V10>(); }

namespace {
void PlaceCentred(QWidget& window) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return;
  window.move(CentredPosition(window.frameGeometry().size(), primary->virtualSize(),
                              primary->geometry().topLeft()));
}
}  // namespace

int RunProgram(int& argc, char** argv, const WindowFactory& createWindow) {
  SetArithmeticMode();
  LoadDecimalMark();
  Application app(argc, argv);
  // The title reaches the desktop through the error boxes and the desktop
  // entry: as the application display name, X11 would append it to every
  // window title.
  QGuiApplication::setApplicationName(QStringLiteral("tolvex"));
  QGuiApplication::setDesktopFileName(QStringLiteral(TOLVEX_APP_ID));
  QGuiApplication::setWindowIcon(AppIcon());

  std::unique_ptr<QWidget> window;
  try {
    window = createWindow();
  } catch (const std::exception& error) {
    ReportStartupFailure(error);
    return 1;
  }
  SetErrorReport(&ReportError);
  PlaceCentred(*window);
  window->show();
  window->activateWindow();
  const int status = QApplication::exec();
  SetErrorReport(nullptr);
  return status;
}

}  // namespace tolvex
