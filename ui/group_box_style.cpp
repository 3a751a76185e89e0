#include "group_box_style.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace tolvex {

namespace {
constexpr int kCaptionLeft = 6;     // where the caption's blank margin starts
constexpr int kCaptionPadding = 2;  // the frame stops this far from the text
}  // namespace

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl subControl, const QWidget* widget) const {
  if (control != CC_GroupBox)
    return QProxyStyle::subControlRect(control, option, subControl, widget);
  const auto* box = static_cast<const QStyleOptionGroupBox*>(option);
  const QFontMetrics& metrics = option->fontMetrics;
  const int captionHeight = metrics.height();
  switch (subControl) {
    case SC_GroupBoxLabel: {
      const int width = metrics.horizontalAdvance(box->text) + 2 * kCaptionPadding;
      return QRect(kCaptionLeft, 0, width, captionHeight);
    }
    case SC_GroupBoxFrame:
      return option->rect.adjusted(0, captionHeight / 2, 0, 0);
    case SC_GroupBoxContents:
      return option->rect.adjusted(2, captionHeight, -2, -2);
    default:
      return QProxyStyle::subControlRect(control, option, subControl, widget);
  }
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  if (control != CC_GroupBox) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const auto* box = static_cast<const QStyleOptionGroupBox*>(option);
  const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
  const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
  painter->save();
  // The etched line: a dark line with a light one just inside it.
  qDrawShadeRect(painter, frame, option->palette, /*sunken=*/true, /*lineWidth=*/1);
  painter->fillRect(caption, option->palette.window());
  drawItemText(painter, caption.adjusted(kCaptionPadding, 0, 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, option->palette,
               option->state & State_Enabled, box->text, QPalette::WindowText);
  painter->restore();
}

}  // namespace tolvex
