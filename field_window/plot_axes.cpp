#include "plot_axes.h"

#include <QFontMetricsF>
#include <QPainter>

#include "plot_texts.h"

namespace tolvex {

double AxisScale::pixel(double v) const {
  return pixelFrom + (v - from) / (to - from) * (pixelTo - pixelFrom);
}

double AxisScale::value(double p) const {
  return from + (p - pixelFrom) / (pixelTo - pixelFrom) * (to - from);
}

void DrawAxes(QPainter& painter, const QRectF& plot, const AxisScale& horizontal,
              const AxisScale& vertical, const QString& horizontalTitle,
              const QString& verticalTitle) {
  painter.save();
  const QFontMetricsF metrics(painter.font());
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);
  constexpr double kTick = 5;
  for (const plot::Tick& tick :
       plot::AxisTicks(horizontal.from, horizontal.to, plot::kTicksAcross)) {
    const double x = horizontal.pixel(tick.value);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTick));
    const QString label = QString::fromStdString(tick.text);
    const double width = metrics.horizontalAdvance(label);
    painter.drawText(QPointF(x - width / 2, plot.bottom() + kTick + metrics.ascent() + 1), label);
  }
  for (const plot::Tick& tick : plot::AxisTicks(vertical.from, vertical.to, plot::kTicksUp)) {
    const double y = vertical.pixel(tick.value);
    painter.drawLine(QPointF(plot.left() - kTick, y), QPointF(plot.left(), y));
    const QString label = QString::fromStdString(tick.text);
    const double width = metrics.horizontalAdvance(label);
    painter.drawText(QPointF(plot.left() - kTick - 2 - width, y + metrics.ascent() / 2 - 1), label);
  }
  const double titleWidth = metrics.horizontalAdvance(horizontalTitle);
  painter.drawText(
      QPointF(plot.center().x() - titleWidth / 2, plot.bottom() + kTick + 2 * metrics.height() + 2),
      horizontalTitle);
  // The unit of the values above their axis, where it reads without
  // turning the head.
  painter.drawText(QPointF(plot.left() - metrics.horizontalAdvance(verticalTitle) / 2,
                           plot.top() - metrics.descent() - 3),
                   verticalTitle);
  painter.restore();
}

void DrawTitle(QPainter& painter, const QRectF& area, const QString& title) {
  const QFontMetricsF metrics(painter.font());
  painter.drawText(QPointF(area.left() + 8, area.top() + metrics.ascent() + 4), title);
}

void DrawPlaceholder(QPainter& painter, const QRectF& area, const QString& text) {
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

}  // namespace tolvex
