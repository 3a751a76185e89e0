// The window on a high-density screen: scaled as the desktop asks wherever it
// fits, otherwise at the largest scale at which all of it stays on the
// screen, and never below the layout's own size.
//
// Usage: fit_to_screen_test <desktop scale> <width> <height>
// run on Qt's offscreen platform with a screen of that many device pixels.

#include "fit_to_screen.h"

#include <QAccessible>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "program_checks.h"
#include "shell.h"

using namespace tolvex;
using tolvex::test::Check;

namespace {

void CheckScaleThatFits() {
  struct Case {
    QSize frame, available;
    double desktopScale, expected;
  };
  const QSize client(857, 738);
  const Case cases[] = {
      {{12, 60}, {1920, 1200}, 1.5, 1.5},           // fits as the desktop asks
      {{12, 60}, {1920, 1080}, 1.5, 1020.0 / 738},  // limited by the height
      {{16, 80}, {1100, 1600}, 2.0, 1084.0 / 857},  // limited by the width
      {{12, 60}, {800, 600}, 1.5, 1.0},             // never below the layout's size
      {{8, 40}, {1920, 1080}, 1.0, 1.0},            // at 100 % nothing changes
      {{8, 40}, {1920, 1080}, 0.75, 0.75},          // nor on a sparser screen
  };
  for (const Case& c : cases) {
    const double scale = ScaleThatFits(client, c.frame, c.available, c.desktopScale);
    Check(std::abs(scale - c.expected) < 1e-12, "the scale that fits");
  }
}

// Once the window is shown: its scale, and where its pixels fall.
void CheckShownWindow(const QWidget& window, double desktopScale, QSize screenPixels) {
  const double scale = window.devicePixelRatioF();
  const QSize pixels = window.size() * scale;
  Check(window.size() == QSize(857, 738), "the layout's own size in layout pixels");
  // Made again with the application, the window is the same for a screen
  // reader too: its status notification among its children.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.window());
  bool notifies = false;
  for (int i = 0; accessible && i < accessible->childCount(); ++i)
    notifies = notifies ||
               (accessible->child(i) && accessible->child(i)->role() == QAccessible::Notification);
  Check(notifies, "the status notification for screen readers");
  Check(scale >= 1.0, "never below the layout's size");
  Check(scale <= desktopScale, "never above the desktop's scale");
  const bool fitsAsAsked = std::ceil(738 * desktopScale) < screenPixels.height() &&
                           std::ceil(857 * desktopScale) < screenPixels.width();
  if (fitsAsAsked || desktopScale <= 1.0) {
    Check(std::abs(scale - desktopScale) < 1e-9, "the desktop's scale where the window fits");
  } else {
    const QRect onScreen = QRect(window.pos() * scale, pixels);
    Check(QRect(QPoint(0, 0), screenPixels).contains(onScreen), "all of the window on screen");
    // Scaled down only as far as needed: the window takes most of the height.
    Check(pixels.height() >= screenPixels.height() - 100, "the largest scale that fits");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const double desktopScale = std::atof(argv[1]);
  const QSize screenPixels(std::atoi(argv[2]), std::atoi(argv[3]));
  CheckScaleThatFits();

  int qtArgc = 1;
  const int status = RunProgram(qtArgc, argv, [&] {
    std::unique_ptr<QWidget> window = CreateMainWindow();
    QWidget* w = window.get();
    QTimer::singleShot(0, w, [w, desktopScale, screenPixels] {
      CheckShownWindow(*w, desktopScale, screenPixels);
      w->close();
    });
    return window;
  });
  Check(status == 0, "exit status");
  return test::ReportChecks();
}
