#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace tolvex {

// A straight mapping of values onto pixels, either way round.
struct AxisScale {
  double from = 0, to = 1;            // values
  double pixelFrom = 0, pixelTo = 1;  // where they land
  double pixel(double value) const;
  double value(double pixel) const;
};

// Round values (1, 2 or 5 times a power of ten) inside [from, to], about
// `wanted` of them.
std::vector<double> NiceTicks(double from, double to, int wanted);

// A value as the read-outs write it: four significant digits in the
// regional decimal mark.
QString ValueText(long double value);
// A coordinate in metres shown in millimetres.
QString MillimetreText(long double metres);

// The frame, ticks, tick labels and titles of a plot whose area is `plot`;
// the scales map display values (mm, T) onto it.
void DrawAxes(QPainter& painter, const QRectF& plot, const AxisScale& horizontal,
              const AxisScale& vertical, const QString& horizontalTitle,
              const QString& verticalTitle);

// A line of text above the plot area.
void DrawTitle(QPainter& painter, const QRectF& area, const QString& title);

// The text shown in place of a picture that has no samples yet.
void DrawPlaceholder(QPainter& painter, const QRectF& area, const QString& text);

}  // namespace tolvex
