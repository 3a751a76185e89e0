#include "plot_axes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "extended.h"
#include "number_text.h"

namespace tolvex {

double AxisScale::pixel(double v) const {
  return pixelFrom + (v - from) / (to - from) * (pixelTo - pixelFrom);
}

double AxisScale::value(double p) const {
  return from + (p - pixelFrom) / (pixelTo - pixelFrom) * (to - from);
}

std::vector<double> NiceTicks(double from, double to, int wanted) {
  std::vector<double> ticks;
  if (!(to > from) || wanted < 1) return ticks;
  const double rough = (to - from) / wanted;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = power;
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    if (step >= rough) break;
  }
  // Integer multiples, so that 0 is exactly a tick and no error piles up.
  for (double k = std::ceil(from / step); k * step <= to * (1 + 1e-12); k += 1)
    ticks.push_back(k * step == 0 ? 0.0 : k * step);
  return ticks;
}

QString ValueText(long double value) { return QString::fromStdString(FormatResult(value)); }

QString MillimetreText(long double metres) { return ValueText((Ext(metres) * 1000).value()); }

void DrawAxes(QPainter& painter, const QRectF& plot, const AxisScale& horizontal,
              const AxisScale& vertical, const QString& horizontalTitle,
              const QString& verticalTitle) {
  painter.save();
  const QFontMetricsF metrics(painter.font());
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);
  constexpr double kTick = 5;
  for (const double tick : NiceTicks(horizontal.from, horizontal.to, 8)) {
    const double x = horizontal.pixel(tick);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTick));
    const QString label = ValueText(tick);
    const double width = metrics.horizontalAdvance(label);
    painter.drawText(QPointF(x - width / 2, plot.bottom() + kTick + metrics.ascent() + 1), label);
  }
  for (const double tick : NiceTicks(vertical.from, vertical.to, 6)) {
    const double y = vertical.pixel(tick);
    painter.drawLine(QPointF(plot.left() - kTick, y), QPointF(plot.left(), y));
    const QString label = ValueText(tick);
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
