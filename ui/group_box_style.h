#pragma once

#include <QProxyStyle>

namespace tolvex {

// Group boxes as the window's layout was drawn for: an etched frame whose
// top edge runs through the middle of the caption line, the caption at the
// top left interrupting it, so that the controls placed just below the
// caption sit inside the frame. Everything else is the desktop's style.
class GroupBoxStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

}  // namespace tolvex
