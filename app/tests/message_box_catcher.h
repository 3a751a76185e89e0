#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

namespace tolvex::test {

// What a modal message box showed, read while it was open and then closed
// with its OK button, as a person would.
struct SeenBox {
  QString caption;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  bool parentWasDisabled = false;
};

// Watches for modal message boxes and answers each of them. It reacts to the
// box's own events, never to a clock: with a main window to watch, a box is
// read only once it has become the active window, so whether the main window
// still takes input is asked at a moment that does not depend on how busy the
// machine is. The answer goes through the box's own event loop, as a click
// would.
class MessageBoxCatcher : public QObject {
 public:
  explicit MessageBoxCatcher(QWidget* mainWindow = nullptr) : mainWindow_(mainWindow) {
    qApp->installEventFilter(this);
  }
  ~MessageBoxCatcher() override {
    if (qApp) qApp->removeEventFilter(this);  // may outlive the application
  }

  QList<SeenBox> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box) return false;
    const bool ready = event->type() == QEvent::WindowActivate ||
                       (event->type() == QEvent::Show && (!mainWindow_ || box->isActiveWindow()));
    if (ready && !answering_.contains(box)) {
      answering_ << box;
      QMetaObject::invokeMethod(
          this,
          [this, box, guard = QPointer<QMessageBox>(box)] {
            // The box may be gone, and its address taken by the next one.
            answering_.removeAll(box);
            if (guard) answer(guard);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void answer(QMessageBox* box) {
    if (!box->isVisible()) return;
    SeenBox s;
    s.caption = box->windowTitle();
    s.text = box->text();
    s.format = box->textFormat();
    s.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) s.buttons << box->standardButton(button);
    // While a box is open the window takes no input.
    s.parentWasDisabled =
        mainWindow_ && QApplication::activeModalWidget() == box && !mainWindow_->isActiveWindow();
    seen << s;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
      ok->click();
    else
      box->reject();
  }

  QWidget* mainWindow_;
  QList<QMessageBox*> answering_;
};

}  // namespace tolvex::test
