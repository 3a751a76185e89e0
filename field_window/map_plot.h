#pragma once

#include <QImage>

#include "field_plot.h"

namespace tolvex {

// |B| over a plane as colours, with the turn, the winding, the point and
// the colour scale.
class MapPlot : public FieldPlot {
  Q_OBJECT
 public:
  explicit MapPlot(QWidget* parent = nullptr);
  void draw(QPainter& painter, const QRectF& area, bool withCursor) const override;
  QString describe(QPoint cell) const override;

  // Where a sample is drawn in a picture of `area`, for the picture test.
  QRectF cellRect(const QRectF& area, QPoint cell) const;
  // The colour scale's bar: its lowest value at the bottom, its highest at
  // the top.
  QRectF scaleBarRect(const QRectF& area) const;

 protected:
  std::optional<QPoint> cellAt(QPointF position) const override;
  QSize cellCount() const override;
  QPoint homeCell() const override;
  void samplesChanged() override;

 private:
  QImage cells_;
};

// One pixel per sample, the lowest row at the bottom.
QImage MapImage(const FieldSamples& samples);

}  // namespace tolvex
