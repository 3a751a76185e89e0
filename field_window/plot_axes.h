#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace tolvex {

// A straight mapping of values onto pixels, either way round.
struct AxisScale {
  double from = 0, to = 1;            // values
  double pixelFrom = 0, pixelTo = 1;  // where they land
  double pixel(double value) const;
  double value(double pixel) const;
};

// The frame, ticks, tick labels and titles of a plot whose area is `plot`;
// the scales map display values (mm, T) onto it. The ticks and their
// labels are those the page draws too.
void DrawAxes(QPainter& painter, const QRectF& plot, const AxisScale& horizontal,
              const AxisScale& vertical, const QString& horizontalTitle,
              const QString& verticalTitle);

// A line of text above the plot area.
void DrawTitle(QPainter& painter, const QRectF& area, const QString& title);

// The text shown in place of a picture that has no samples yet.
void DrawPlaceholder(QPainter& painter, const QRectF& area, const QString& text);

}  // namespace tolvex
