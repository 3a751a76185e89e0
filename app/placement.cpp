#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "shell.h"

namespace tolvex {

namespace {

// The frame position that centres a window of the given outer size.
QPoint CentredFramePosition(QSize outer) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  return CentredPosition(outer, primary->availableVirtualSize(),
                         primary->availableGeometry().topLeft());
}

// A window manager adds its frame only when it maps the window, so before
// the first show the outer size is the client size and the title bar pushes
// the window down. The window is first exposed once it is framed: the frame
// margins are known then, and one move puts the whole of it in the centre.
class FrameCentring : public QObject {
 public:
  FrameCentring(QWidget& widget, QWindow& window)
      : QObject(&window), widget_(widget), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_.isExposed()) {
      window_.removeEventFilter(this);
      deleteLater();
      recentre();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void recentre() {
    const QMargins frame = window_.frameMargins();
    if (frame.isNull() || !QGuiApplication::primaryScreen()) return;
    const QSize outer = widget_.size().grownBy(frame);
    const QPoint position = CentredFramePosition(outer);
    if (position != window_.framePosition()) window_.setFramePosition(position);
  }

  QWidget& widget_;
  QWindow& window_;
};

}  // namespace

void PlaceCentred(QWidget& window) {
  if (!QGuiApplication::primaryScreen()) return;
  window.move(CentredFramePosition(window.frameGeometry().size()));
  // Creating the native window here costs nothing extra: show() would.
  window.winId();
  if (QWindow* handle = window.windowHandle())
    handle->installEventFilter(new FrameCentring(window, *handle));
}

}  // namespace tolvex
