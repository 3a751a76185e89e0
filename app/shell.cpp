#include "shell.h"

#include <QIcon>

#include "application.h"
#include "application_title.h"
#include "arithmetic_mode.h"
#include "decimal_mark_locale.h"
#include "error_channel.h"
#include "error_report.h"
#include "fit_to_screen.h"
#include "images.h"
#include "main_window.h"
#include "placement.h"
#include "qt_translations.h"
#include "window_palette.h"

namespace tolvex {

QPoint CentredPosition(QSize outer, QSize desktop, QPoint primaryTopLeft) {
  const int left = std::max(0, (desktop.width() - outer.width()) / 2);
  const int top = std::max(0, (desktop.height() - outer.height()) / 2);
  return primaryTopLeft + QPoint(left, top);
}

std::unique_ptr<QWidget> CreateMainWindow() { return std::make_unique<TfTolvex_V10>(); }

namespace {

std::unique_ptr<Application> MakeApplication(int& argc, char** argv) {
  auto app = std::make_unique<Application>(argc, argv);
  LoadQtTranslations(*app);
  // The title reaches the desktop through the error boxes and the desktop
  // entry: as the application display name, X11 would append it to every
  // window title.
  QGuiApplication::setApplicationName(QStringLiteral("tolvex"));
  QGuiApplication::setDesktopFileName(QStringLiteral(TOLVEX_APP_ID));
  QGuiApplication::setWindowIcon(AppIcon());
  UseWindowPaletteEverywhere();
  return app;
}

}  // namespace

int RunProgram(int& argc, char** argv, const WindowFactory& createWindow) {
  SetArithmeticMode();
  LoadDecimalMark();
  std::unique_ptr<Application> app = MakeApplication(argc, argv);

  std::unique_ptr<QWidget> window;
  try {
    window = createWindow();
    // Scaled as the desktop asks, the fixed-size window may be too large for
    // the screen. Qt's scale is settled with the application object, so the
    // two are made again, at the largest scale that fits.
    if (const std::optional<double> factor = ScaleFactorToFit(window->size())) {
      window.reset();
      app.reset();
      qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor, 'g', 9));
      app = MakeApplication(argc, argv);
      window = createWindow();
    }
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
