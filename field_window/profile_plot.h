#pragma once

#include "field_plot.h"

namespace tolvex {

// Bz and |B| along the coil axis, with the point's z marked.
class ProfilePlot : public FieldPlot {
  Q_OBJECT
 public:
  explicit ProfilePlot(QWidget* parent = nullptr);
  void draw(QPainter& painter, const QRectF& area, bool withCursor) const override;
  QString describe(QPoint cell) const override;

 protected:
  std::optional<QPoint> cellAt(QPointF position) const override;
  QSize cellCount() const override;
  QPoint homeCell() const override;
};

}  // namespace tolvex
