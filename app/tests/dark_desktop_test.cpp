// The whole program on a desktop whose theme is dark: run under Qt's qt6ct
// platform theme with a dark colour scheme. The field menus and the error
// box take the window's light colours, and every text in them, greyed
// entries included, stands at least 4.5:1 against its background.

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "contrast.h"
#include "message_box_catcher.h"
#include "program_checks.h"
#include "shell.h"
#include "window_palette.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

const QRgb kFace = WindowPalette().color(QPalette::Window).rgb();

// As light as the window: a background no darker than the window's face
// colour but for a slight shade (menus are drawn on white or on the face).
bool Light(QRgb background) { return Luminance(background) >= 0.9 * Luminance(kFace); }

void CheckMenuOf(QLineEdit* field) {
  const QPoint centre = field->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, field->mapToGlobal(centre));
  QCoreApplication::sendEvent(field, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  Check(menu != nullptr, "the field's menu opens");
  if (!menu) return;
  if (!QTest::qWaitForWindowExposed(menu)) Check(false, "the menu is shown");
  const QImage image = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Check(Light(Background(image, image.rect())), "the menu is as light as the window");
  int greyed = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    if (!action->isEnabled()) ++greyed;
    const double contrast = TextContrast(image, menu->actionGeometry(action));
    if (contrast < 4.5) {
      std::fprintf(stderr, "%s: '%s' at %.2f:1\n", qPrintable(field->objectName()),
                   qPrintable(action->text()), contrast);
      Check(false, "every menu entry readable");
    }
  }
  Check(greyed > 0, "the menu has greyed entries to measure");
  menu->close();
}

// Grabs each error box as it opens, then closes it with OK.
class BoxLook : public QObject {
 public:
  BoxLook() { qApp->installEventFilter(this); }
  ~BoxLook() override {
    if (qApp) qApp->removeEventFilter(this);
  }
  QList<QImage> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      QMetaObject::invokeMethod(
          this,
          [this, box = QPointer<QMessageBox>(box)] {
            if (!box) return;
            seen << box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            box->button(QMessageBox::Ok)->click();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

void CheckErrorBox(QWidget& window) {
  BoxLook look;
  window.findChild<QLineEdit*>(QStringLiteral("eD"))->setText(QStringLiteral("abc"));
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("bCalc")), Qt::LeftButton);
  Check(look.seen.size() == 1, "one error box");
  if (look.seen.isEmpty()) return;
  const QImage& image = look.seen.first();
  Check(Light(Background(image, image.rect())), "the error box is as light as the window");
  Check(TextContrast(image, image.rect()) >= 4.5, "the error box's text readable");
}

}  // namespace

int main(int argc, char** argv) {
  {
    // The desktop as the program finds it: dark, or this test shows nothing.
    QApplication desktop(argc, argv);
    if (Luminance(QApplication::palette().color(QPalette::Window).rgb()) > 0.2) {
      std::fprintf(stderr, "the desktop theme is not dark: is qt6ct installed?\n");
      return 1;
    }
  }
  const int status = RunProgram(argc, argv, [] {
    std::unique_ptr<QWidget> window = CreateMainWindow();
    QWidget* w = window.get();
    QTimer::singleShot(0, w, [w] {
      Check(QTest::qWaitFor([w] { return w->isActiveWindow(); }, kWindowTimeout),
            "the window becomes active");
      for (const char* name : {"ea1", "eN"}) CheckMenuOf(w->findChild<QLineEdit*>(name));
      CheckErrorBox(*w);
      w->close();
    });
    return window;
  });
  Check(status == 0, "exit status");
  return ReportChecks();
}
