#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace tolvex::test {

// What a modal message box showed, read while it was open and then closed
// with its OK button, as a person would.
struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  bool parentWasDisabled = false;
};

// Watches for modal message boxes and answers each of them.
class MessageBoxCatcher : public QObject {
 public:
  explicit MessageBoxCatcher(QWidget* mainWindow = nullptr, int pollMs = 10)
      : mainWindow_(mainWindow) {
    timer_.setInterval(pollMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
    timer_.start();
  }

  QList<SeenBox> seen;

 private:
  void answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    SeenBox s;
    s.caption = box->windowTitle();
    s.text = box->text();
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

  QTimer timer_;
  QWidget* mainWindow_;
};

}  // namespace tolvex::test
