#include "label_clicks.h"

#include <QLabel>
#include <QMouseEvent>

#include "error_channel.h"

namespace tolvex {

void LabelClicks::bind(QLabel* label, std::function<void()> action) {
  actions_.insert(label, std::move(action));
  label->installEventFilter(this);
}

bool LabelClicks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) pressed_ = watched;
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const bool wasPressedHere = pressed_ == watched;
    pressed_ = nullptr;
    auto* label = static_cast<QWidget*>(watched);
    if (wasPressedHere && label->rect().contains(mouse->position().toPoint())) {
      // Copied: the action may rebind labels.
      const std::function<void()> action = actions_.value(watched);
      if (action) RunReportingErrors(action);
    }
  }
  return false;
}

}  // namespace tolvex
