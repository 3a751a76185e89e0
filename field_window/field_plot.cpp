#include "field_plot.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace tolvex {

FieldPlot::FieldPlot(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 240);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FieldPlot::setSamples(std::shared_ptr<const FieldSamples> samples) {
  samples_ = std::move(samples);
  samplesChanged();
  if (cursor_) {
    const QSize count = samples_ ? cellCount() : QSize();
    if (cursor_->x() >= count.width() || cursor_->y() >= count.height()) cursor_.reset();
  }
  setCursor(cursor_);
  update();
}

void FieldPlot::setCursor(std::optional<QPoint> cell) {
  if (!samples_) cell.reset();
  cursor_ = cell;
  const QString text = cell ? describe(*cell) : QString();
  setAccessibleDescription(text);
  emit cursorText(text);
  update();
}

void FieldPlot::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().text().color());
  draw(painter, QRectF(rect()), true);
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void FieldPlot::mouseMoveEvent(QMouseEvent* event) {
  if (!samples_) return;
  setCursor(cellAt(event->position()));
}

void FieldPlot::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (!samples_ || event->button() != Qt::LeftButton) return;
  if (const std::optional<QPoint> cell = cellAt(event->position())) {
    setCursor(cell);
    emit chosen(*cell);
  }
}

void FieldPlot::leaveEvent(QEvent* /*event*/) {
  if (!hasFocus()) setCursor(std::nullopt);
}

void FieldPlot::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (samples_ && !cursor_) setCursor(homeCell());
}

void FieldPlot::keyPressEvent(QKeyEvent* event) {
  if (!samples_) {
    QWidget::keyPressEvent(event);
    return;
  }
  const QSize count = cellCount();
  QPoint cell = cursor_.value_or(homeCell());
  // With Ctrl held the cursor takes ten samples at a time.
  const int stride = (event->modifiers() & Qt::ControlModifier) ? 10 : 1;
  switch (event->key()) {
    case Qt::Key_Left:
      cell.rx() -= stride;
      break;
    case Qt::Key_Right:
      cell.rx() += stride;
      break;
    case Qt::Key_Up:
      cell.ry() += stride;
      break;
    case Qt::Key_Down:
      cell.ry() -= stride;
      break;
    case Qt::Key_Home:
      cell = homeCell();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      emit chosen(cell);
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  cell.setX(std::clamp(cell.x(), 0, count.width() - 1));
  cell.setY(std::clamp(cell.y(), 0, count.height() - 1));
  setCursor(cell);
}

}  // namespace tolvex
