#include "field_window_opener.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "enter_to_default_button.h"
#include "field_window.h"
#include "screen_reader.h"

namespace tolvex {

namespace {

class FieldWindowOpener : public QObject {
 public:
  FieldWindowOpener(QDialog& mainWindow, QLabel& sketch, const FormView& coil,
                    const QList<QLineEdit*>& readOuts)
      : QObject(&mainWindow), mainWindow_(mainWindow), sketch_(sketch), coil_(coil) {
    setObjectName(QStringLiteral("fieldWindowOpener"));
    action_ = new QAction(QStringLiteral("Поле катушки…"), &mainWindow);
    action_->setObjectName(QStringLiteral("actionFieldWindow"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    action_->setShortcutContext(Qt::WindowShortcut);
    mainWindow.addAction(action_);
    connect(action_, &QAction::triggered, this, &FieldWindowOpener::open);

    sketch.setCursor(Qt::PointingHandCursor);
    sketch.setToolTip(QStringLiteral("Щелкните, чтобы открыть поле катушки (Ctrl+F)"));
    sketch.setContextMenuPolicy(Qt::ActionsContextMenu);
    sketch.addAction(action_);
    sketch.installEventFilter(this);
    // Before what they offer already, which keeps the copying entry last.
    for (QLineEdit* readOut : readOuts) {
      const QList<QAction*> offered = readOut->actions();
      readOut->insertAction(offered.isEmpty() ? nullptr : offered.constFirst(), action_);
    }
  }

  void open() {
    if (!window_) {
      create();
    } else if (!window_->isVisible()) {
      // Closed meanwhile: the coil may have changed since.
      window_->bCalcClick();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
  }

  // After the main window's own "Расчет": the two show the same coil.
  void follow() {
    if (window_ && window_->isVisible()) window_->bCalcClick();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &sketch_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      open();
      return true;
    }
    return false;
  }

 private:
  void create() {
    // A window of its own rather than a child of the main window: the
    // desktop lists it, and it may go behind the main window.
    window_ = std::make_unique<FieldWindow>(coil_);
    window_->setPalette(mainWindow_.palette());
    window_->setFont(mainWindow_.font());
    // The program ends with the main window, whether this one is open or not.
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    // Its group boxes and radio buttons would keep Enter under GNOME's
    // themes, as the main window's would.
    LetEnterReachDefaultButton(*window_);
    if (auto* status = window_->findChild<QLineEdit*>(QStringLiteral("eReady")))
      AnnounceStatusChanges(*window_, *status);
    window_->bCalcClick();
  }

  QDialog& mainWindow_;
  QLabel& sketch_;
  const FormView& coil_;
  QAction* action_;
  std::unique_ptr<FieldWindow> window_;
};

}  // namespace

void OfferFieldWindow(QDialog& mainWindow, QLabel& sketch, QPushButton& calculate,
                      const FormView& coil, const QList<QLineEdit*>& readOuts) {
  auto* opener = new FieldWindowOpener(mainWindow, sketch, coil, readOuts);
  // Connected after the main window's own binding, so this runs after it.
  QObject::connect(&calculate, &QPushButton::clicked, opener, &FieldWindowOpener::follow);
}

}  // namespace tolvex
