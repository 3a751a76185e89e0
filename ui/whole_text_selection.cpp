#include "whole_text_selection.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace tolvex {

namespace {

class WholeTextSelection : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonDblClick ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
      return false;
    // In place of the field's word selection; the release that follows puts
    // the selection on the desktop's selection clipboard as usual.
    static_cast<QLineEdit*>(watched)->selectAll();
    return true;
  }
};

}  // namespace

void SelectWholeTextOnDoubleClick(QWidget& window) {
  auto* filter = new WholeTextSelection(&window);
  for (QLineEdit* field : window.findChildren<QLineEdit*>()) field->installEventFilter(filter);
}

}  // namespace tolvex
