#include "profile_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "plot_axes.h"
#include "plot_texts.h"

namespace tolvex {

namespace {

const QColor kBzColour(31, 119, 180);
const QColor kModulusColour(230, 120, 20);
const QColor kPointColour(200, 30, 30);

struct ProfileLayout {
  QRectF plot;
  AxisScale z;  // mm
  AxisScale b;  // T
};

ProfileLayout LayoutOf(const QRectF& area, const FieldSamples& s) {
  constexpr double kLeft = 84, kRight = 16, kTop = 44, kBottom = 48;
  ProfileLayout layout;
  layout.plot = area.adjusted(kLeft, kTop, -kRight, -kBottom);
  const double halfWidth = static_cast<double>(s.profile.z.halfWidth) * 1000;
  layout.z = {-halfWidth, halfWidth, layout.plot.left(), layout.plot.right()};
  double low = 0, high = 0;
  for (const FieldValue& v : s.profile.values) {
    if (!v.defined) continue;
    low = std::min(low, static_cast<double>(v.Bz));
    high = std::max(high, static_cast<double>(v.Bmod));
  }
  if (!(high > low)) high = low + 1;
  const double margin = (high - low) * 0.06;
  layout.b = {low == 0 ? 0 : low - margin, high + margin, layout.plot.bottom(), layout.plot.top()};
  return layout;
}

QPainterPath Curve(const FieldSamples& s, const ProfileLayout& layout, bool modulus) {
  QPainterPath path;
  bool drawing = false;
  for (int i = 0; i < s.profile.z.count(); ++i) {
    const FieldValue& v = s.profile.values[static_cast<std::size_t>(i)];
    if (!v.defined) {
      drawing = false;
      continue;
    }
    const QPointF p(layout.z.pixel(static_cast<double>(s.profile.z.at(i)) * 1000),
                    layout.b.pixel(static_cast<double>(modulus ? v.Bmod : v.Bz)));
    if (drawing) {
      path.lineTo(p);
    } else {
      path.moveTo(p);
    }
    drawing = true;
  }
  return path;
}

void DrawLegend(QPainter& painter, const QRectF& plot) {
  const QFontMetricsF metrics(painter.font());
  const double x = plot.right() - 120;
  double y = plot.top() + 14;
  for (const auto& [colour, style, name] :
       {std::tuple{kBzColour, Qt::SolidLine, QString::fromUtf8(plot::kBzCurve)},
        std::tuple{kModulusColour, Qt::DashLine, QString::fromUtf8(plot::kModulusCurve)}}) {
    painter.setPen(QPen(colour, 2, style));
    painter.drawLine(QPointF(x, y), QPointF(x + 28, y));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x + 34, y + metrics.ascent() / 2 - 1), name);
    y += metrics.height() + 2;
  }
}

}  // namespace

ProfilePlot::ProfilePlot(QWidget* parent) : FieldPlot(parent) {
  setObjectName(QStringLiteral("pAxis"));
  setAccessibleName(QString::fromUtf8(plot::kProfileName));
}

void ProfilePlot::draw(QPainter& painter, const QRectF& area, bool withCursor) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  DrawTitle(painter, area, QString::fromUtf8(plot::kProfileTitle));
  const FieldSamples* s = samples();
  if (!s) {
    DrawPlaceholder(painter, area, QString::fromUtf8(plot::kNoPictures));
    painter.restore();
    return;
  }
  const ProfileLayout layout = LayoutOf(area, *s);
  painter.setPen(Qt::black);
  DrawAxes(painter, layout.plot, layout.z, layout.b, QString::fromUtf8(plot::kProfileAcross),
           QString::fromUtf8(plot::kProfileUp));
  painter.save();
  painter.setClipRect(layout.plot);
  if (layout.b.from < 0) {
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    const double zero = layout.b.pixel(0);
    painter.drawLine(QPointF(layout.plot.left(), zero), QPointF(layout.plot.right(), zero));
  }
  painter.setPen(QPen(kModulusColour, 2, Qt::DashLine));
  painter.drawPath(Curve(*s, layout, true));
  painter.setPen(QPen(kBzColour, 2));
  painter.drawPath(Curve(*s, layout, false));

  // The point's z, and the field on the axis there.
  const double pointZ = layout.z.pixel(static_cast<double>(s->coil.z) * 1000);
  painter.setPen(QPen(kPointColour, 1, Qt::DashLine));
  painter.drawLine(QPointF(pointZ, layout.plot.top()), QPointF(pointZ, layout.plot.bottom()));
  if (s->onAxisAtPointZ.defined) {
    const QPointF mark(pointZ, layout.b.pixel(static_cast<double>(s->onAxisAtPointZ.Bz)));
    painter.setPen(QPen(kPointColour, 2));
    painter.setBrush(kPointColour);
    painter.drawEllipse(mark, 4, 4);
    painter.setBrush(Qt::NoBrush);
    // Beside the mark, below it when it sits at the top.
    const double below = mark.y() - layout.plot.top() < 24 ? 20 : -8;
    painter.drawText(mark + QPointF(8, below),
                     QStringLiteral("z = %1 мм: Bz = %2 Тл")
                         .arg(MillimetreText(s->coil.z), ValueText(s->onAxisAtPointZ.Bz)));
  }
  if (withCursor && cursor()) {
    const double x = layout.z.pixel(static_cast<double>(s->profile.z.at(cursor()->x())) * 1000);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, layout.plot.bottom()));
  }
  painter.restore();
  DrawLegend(painter, layout.plot);
  painter.restore();
}

QString ProfilePlot::describe(QPoint cell) const {
  return QString::fromStdString(plot::ProfilePointText(*samples(), cell.x()));
}

std::optional<QPoint> ProfilePlot::cellAt(QPointF position) const {
  const FieldSamples* s = samples();
  const ProfileLayout layout = LayoutOf(QRectF(rect()), *s);
  if (!layout.plot.contains(position)) return std::nullopt;
  const double metres = layout.z.value(position.x()) / 1000;
  const double step = static_cast<double>(s->profile.z.step());
  const int i = static_cast<int>(std::lround(metres / step)) + s->profile.z.halfCount;
  return QPoint(std::clamp(i, 0, s->profile.z.count() - 1), 0);
}

QSize ProfilePlot::cellCount() const { return QSize(samples()->profile.z.count(), 1); }

QPoint ProfilePlot::homeCell() const { return QPoint(samples()->profile.z.halfCount, 0); }

}  // namespace tolvex
