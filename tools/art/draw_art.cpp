// Draws the coil sketch shown in the main window and the application icon, and writes them as
// the resource files the window and the desktop entry load. The outputs are kept in the
// repository; run this again only after changing the drawing.
//
// Usage: draw_art <resource directory>
// Writes coil.bmp, tolvex.xpm and icons/<size>/tolvex.png for the hicolor sizes.

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QSaveFile>
#include <QString>
#include <QTextStream>
#include <QtMath>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// A point of the coil's own frame: origin at the centre of the coil, Z along its axis.
struct Point3 {
  qreal x;
  qreal y;
  qreal z;
};

// Isometric projection with the 2:1 pixel slope of technical sketches: X runs down to the left
// towards the viewer, Y down to the right, Z straight up. One unit is `unit` pixels across.
struct Iso {
  QPointF origin;
  qreal unit;

  QPointF operator()(Point3 p) const {
    return origin + QPointF((p.y - p.x) * unit, ((p.x + p.y) / 2 - p.z) * unit);
  }
};

// Sizes of the coil block: outer a2 x b2, hole a1 x b1 (a along X, b along Y), height h.
struct CoilShape {
  qreal a1;
  qreal a2;
  qreal b1;
  qreal b2;
  qreal h;
};

QPolygonF Project(const Iso& iso, std::initializer_list<Point3> corners) {
  QPolygonF polygon;
  for (const Point3& corner : corners) polygon << iso(corner);
  return polygon;
}

// The four corners of a horizontal rectangle size_x x size_y centred on the axis at height z.
QPolygonF Ring(const Iso& iso, qreal size_x, qreal size_y, qreal z) {
  const qreal x = size_x / 2;
  const qreal y = size_y / 2;
  return Project(iso, {{-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}});
}

// How the block is painted: the fill of its outer faces, the fill of the walls inside the hole,
// and whether the edges inside the hole are drawn.
struct BlockStyle {
  QBrush faces;
  QBrush hole_walls;
  bool hole_edges;
};

// Draws the block with its hole, hiding what lies behind it by painting the visible faces from
// the back to the front. `in_hole` draws whatever stands inside the hole: it is painted after
// the far walls of the hole and before the top face, so the top face hides the parts of it that
// the rim of the hole covers.
void DrawBlock(QPainter& painter, const Iso& iso, const CoilShape& coil, const BlockStyle& style,
               const std::function<void()>& in_hole) {
  const qreal xo = coil.a2 / 2;
  const qreal yo = coil.b2 / 2;
  const qreal xi = coil.a1 / 2;
  const qreal yi = coil.b1 / 2;
  const qreal zt = coil.h / 2;
  const qreal zb = -coil.h / 2;

  // The two far walls of the hole, seen through its opening.
  const QPen pen = painter.pen();
  if (!style.hole_edges) painter.setPen(Qt::NoPen);
  painter.setBrush(style.hole_walls);
  painter.drawPolygon(Project(iso, {{-xi, -yi, zb}, {xi, -yi, zb}, {xi, -yi, zt}, {-xi, -yi, zt}}));
  painter.drawPolygon(Project(iso, {{-xi, -yi, zb}, {-xi, yi, zb}, {-xi, yi, zt}, {-xi, -yi, zt}}));
  painter.setPen(pen);
  if (in_hole) in_hole();

  painter.setBrush(style.faces);

  QPainterPath top;
  top.setFillRule(Qt::OddEvenFill);
  top.addPolygon(Ring(iso, coil.a2, coil.b2, zt));
  top.closeSubpath();
  top.addPolygon(Ring(iso, coil.a1, coil.b1, zt));
  top.closeSubpath();
  painter.drawPath(top);

  // The two outer faces turned towards the viewer.
  painter.drawPolygon(Project(iso, {{xo, -yo, zb}, {xo, yo, zb}, {xo, yo, zt}, {xo, -yo, zt}}));
  painter.drawPolygon(Project(iso, {{-xo, yo, zb}, {xo, yo, zb}, {xo, yo, zt}, {-xo, yo, zt}}));
  painter.setBrush(Qt::NoBrush);
}

QPointF Unit(QPointF v) {
  const qreal length = std::hypot(v.x(), v.y());
  return v / length;
}

// A filled arrowhead with its tip at `tip`, pointing away from `from`.
void ArrowHead(QPainter& painter, QPointF from, QPointF tip, qreal length, qreal half_width) {
  const QPointF along = Unit(tip - from);
  const QPointF across(-along.y(), along.x());
  const QPointF base = tip - along * length;
  painter.save();
  painter.setBrush(painter.pen().color());
  painter.drawPolygon(QPolygonF{tip, base + across * half_width, base - across * half_width});
  painter.restore();
}

// Everything of the window picture: its size, colours, font and the block it shows.
namespace picture {

constexpr int kWidth = 237;
constexpr int kHeight = 173;
const QColor kField(212, 204, 204);
const QColor kBorder(16, 16, 16);
const QColor kInk(0, 0, 0);
constexpr CoilShape kCoil{48, 96, 20, 60, 32};
const QPointF kCentre(140, 108);
// How far the axes reach out of the block.
constexpr qreal kAxisX = 26;
constexpr qreal kAxisY = 38;
constexpr qreal kAxisZ = 54;
// Where across the front face the height is marked.
constexpr qreal kHeightMarkY = 14;
// The point, how high its vertical rises, where the vector ends and the radius of its arc.
const QPointF kPoint(34, 72);
constexpr qreal kVerticalTop = 6;
const QPointF kVectorTip(12, 22);
constexpr qreal kAngleRadius = 22;
constexpr qreal kHeadLength = 6;
constexpr qreal kHeadHalfWidth = 2.5;

void Arrow(QPainter& painter, QPointF from, QPointF tip) {
  painter.drawLine(from, tip - Unit(tip - from) * (kHeadLength - 1));
  ArrowHead(painter, from, tip, kHeadLength, kHeadHalfWidth);
}

// A dimension between the ends of an edge: extension lines from the edge in the direction
// `offset`, and a line with arrowheads at both ends between them. Returns the middle of that
// line, where the name goes.
QPointF Dimension(QPainter& painter, QPointF start, QPointF end, QPointF offset) {
  const QPointF gap = Unit(offset) * 2;
  const QPointF overshoot = Unit(offset) * 3;
  painter.drawLine(start + gap, start + offset + overshoot);
  painter.drawLine(end + gap, end + offset + overshoot);
  const QPointF a = start + offset;
  const QPointF b = end + offset;
  const QPointF along = Unit(b - a);
  painter.drawLine(a + along * (kHeadLength - 1), b - along * (kHeadLength - 1));
  ArrowHead(painter, b, a, kHeadLength, kHeadHalfWidth);
  ArrowHead(painter, a, b, kHeadLength, kHeadHalfWidth);
  return (a + b) / 2;
}

QFont LabelFont(int pixels) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// A symbol centred on `centre`: a letter with an optional subscript (a1, b2, ...).
void Symbol(QPainter& painter, QPointF centre, const QString& letter,
            const QString& index = QString()) {
  const QFont main_font = LabelFont(12);
  const QFont index_font = LabelFont(9);
  const QFontMetricsF main_metrics(main_font);
  const QFontMetricsF index_metrics(index_font);
  const qreal width =
      main_metrics.horizontalAdvance(letter) + index_metrics.horizontalAdvance(index);
  // Centre on the letter's x-height band so that labels sit level with their marks.
  const qreal baseline = centre.y() + main_metrics.xHeight() / 2;
  const qreal left = centre.x() - width / 2;
  painter.setFont(main_font);
  painter.drawText(QPointF(qRound(left), qRound(baseline)), letter);
  if (!index.isEmpty()) {
    painter.setFont(index_font);
    painter.drawText(
        QPointF(qRound(left + main_metrics.horizontalAdvance(letter)), qRound(baseline + 3)),
        index);
  }
}

QImage Draw() {
  QImage image(kWidth, kHeight, QImage::Format_RGB888);
  image.fill(kField);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  painter.setPen(QPen(kBorder, 0));
  painter.drawRect(0, 0, kWidth - 1, kHeight - 1);

  const CoilShape& c = kCoil;
  const qreal xo = c.a2 / 2;
  const qreal yo = c.b2 / 2;
  const qreal xi = c.a1 / 2;
  const qreal yi = c.b1 / 2;
  const qreal zt = c.h / 2;
  const qreal zb = -c.h / 2;
  const Iso iso{kCentre, 1};

  // The block, and the axes from the centre of the hole: what runs inside the hole is drawn
  // with the block so that the rim hides it where it should, the rest after the block.
  painter.setPen(QPen(kInk, 0));
  const QPointF centre = iso({0, 0, 0});
  DrawBlock(painter, iso, c, {kField, kField, true}, [&] {
    painter.drawLine(centre, iso({xi, 0, 0}));
    painter.drawLine(centre, iso({0, yi, 0}));
    painter.drawLine(centre, iso({0, 0, zt}));
  });
  const QPointF x_tip = iso({xo + kAxisX, 0, 0});
  const QPointF y_tip = iso({0, yo + kAxisY, 0});
  const QPointF z_tip = iso({0, 0, zt + kAxisZ});
  Arrow(painter, iso({xo, 0, 0}), x_tip);
  Arrow(painter, iso({0, yo, 0}), y_tip);
  Arrow(painter, iso({0, 0, zt}), z_tip);
  Symbol(painter, x_tip + QPointF(-2, 9), QStringLiteral("X"));
  Symbol(painter, y_tip + QPointF(2, 9), QStringLiteral("Y"));
  Symbol(painter, z_tip + QPointF(-8, 3), QStringLiteral("Z"));

  // Offsets of the dimension lines from their edges: backwards (-X) and to the left (-Y).
  const QPointF back = iso({-1, 0, 0}) - iso({0, 0, 0});
  const QPointF left = iso({0, -1, 0}) - iso({0, 0, 0});

  // b2: the outer width, along the back top edge.
  QPointF middle = Dimension(painter, iso({-xo, -yo, zt}), iso({-xo, yo, zt}), back * 9);
  Symbol(painter, middle + QPointF(7, -9), QStringLiteral("b"), QStringLiteral("2"));
  // a2: the outer length, along the left top edge.
  middle = Dimension(painter, iso({-xo, -yo, zt}), iso({xo, -yo, zt}), left * 9);
  Symbol(painter, middle + QPointF(-7, -9), QStringLiteral("a"), QStringLiteral("2"));
  // b1: the width of the hole, along its back edge, on the top face; the dimension is short, so
  // its name stands beyond its end.
  middle = Dimension(painter, iso({-xi, -yi, zt}), iso({-xi, yi, zt}), back * 5);
  Symbol(painter, middle + iso({0, yi, 0}) - iso({0, 0, 0}) + QPointF(12, -1), QStringLiteral("b"),
         QStringLiteral("1"));
  // a1: the length of the hole, along its right edge, on the top face.
  middle = Dimension(painter, iso({-xi, yi, zt}), iso({xi, yi, zt}), -left * 6);
  Symbol(painter, middle + QPointF(1, 7), QStringLiteral("a"), QStringLiteral("1"));
  // H: upright on the front face, between the X axis and the front edge.
  Dimension(painter, iso({xo, kHeightMarkY, zb}), iso({xo, kHeightMarkY, zt}), QPointF(0, 0));
  Symbol(painter, iso({xo, kHeightMarkY + 7, 0}) + QPointF(0, 1), QStringLiteral("H"));

  // The point (x,y,z), the vertical through it, the induction vector B leaving it and the
  // angle phi between them.
  painter.setBrush(kInk);
  painter.drawEllipse(kPoint, 1.5, 1.5);
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(kPoint, QPointF(kPoint.x(), kVerticalTop));
  Arrow(painter, kPoint, kVectorTip);
  painter.setFont(LabelFont(12));
  painter.drawText(kPoint + QPointF(5, 4), QStringLiteral("(x,y,z)"));

  const qreal radius = kAngleRadius;
  const QPointF to_tip = kVectorTip - kPoint;
  const qreal tip_angle = qRadiansToDegrees(std::atan2(-to_tip.y(), to_tip.x()));
  painter.drawArc(QRectF(kPoint - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 90 * 16,
                  qRound((tip_angle - 90) * 16));
  const qreal mid_angle = qDegreesToRadians((tip_angle + 90) / 2);
  const QPointF phi_at = kPoint + QPointF(std::cos(mid_angle), -std::sin(mid_angle)) * (radius + 8);
  Symbol(painter, phi_at, QString(QChar(0x03C6)));

  // The letter B with an arrow over it, beside the middle of the vector.
  const QPointF b_at = kPoint + to_tip * 0.55 + QPointF(-10, 2);
  Symbol(painter, b_at, QStringLiteral("B"));
  const QPointF over_b = b_at + QPointF(-4, -9);
  painter.drawLine(over_b, over_b + QPointF(8, 0));
  painter.drawLine(over_b + QPointF(8, 0), over_b + QPointF(6, -2));
  painter.drawLine(over_b + QPointF(8, 0), over_b + QPointF(6, 2));

  painter.end();
  return image;
}

}  // namespace picture

// Everything of the application icon, drawn on a 32-unit square at any size.
namespace icon {

constexpr int kDesignSize = 32;
const QColor kFrame(0, 0, 0);
const QColor kFrameInner(128, 128, 128);
const QColor kFieldColour(192, 192, 192);
const QColor kInk(0, 0, 0);
const QColor kFaces(192, 192, 192);
const QColor kHoleShade(128, 128, 128);
// The block in design pixels; the centre sits on half a pixel so that every edge and every
// turn falls on whole pixels.
constexpr CoilShape kCoil{8, 14, 4, 10, 9};
const QPointF kCentre(16, 15.5);
constexpr std::array<qreal, 2> kTurnHeights{-1.5, 1.5};

QImage Draw(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  QPainter painter(&image);
  const qreal scale = qreal(size) / kDesignSize;
  const bool pixel_exact = size == kDesignSize;
  painter.setRenderHint(QPainter::Antialiasing, !pixel_exact);
  painter.scale(scale, scale);
  painter.fillRect(QRectF(0, 0, kDesignSize, kDesignSize), kFrame);
  painter.fillRect(QRectF(1, 1, kDesignSize - 2, kDesignSize - 2), kFrameInner);
  painter.fillRect(QRectF(2, 2, kDesignSize - 4, kDesignSize - 4), kFieldColour);

  // Unsmoothed, a one-pixel line at whole coordinates fills the pixels to the right of and
  // below them; smoothed, it is centred on them. Shift by half a pixel so both agree.
  if (!pixel_exact) painter.translate(0.5, 0.5);

  const CoilShape& c = kCoil;
  const Iso iso{kCentre, 1};
  QPen pen(kInk, 1);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  DrawBlock(painter, iso, c, {kFaces, kHoleShade, false}, nullptr);

  // The turns: lines round the outer faces at a few heights, ending flush with the edges.
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  for (const qreal z : kTurnHeights) {
    painter.drawPolyline(Project(
        iso, {{c.a2 / 2, -c.b2 / 2, z}, {c.a2 / 2, c.b2 / 2, z}, {-c.a2 / 2, c.b2 / 2, z}}));
  }
  painter.end();
  return image;
}

}  // namespace icon

// The 16 colours of the standard VGA palette.
QList<QRgb> SixteenColours() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

bool Fail(const QString& path) {
  std::fprintf(stderr, "draw_art: cannot write %s\n", qPrintable(path));
  return false;
}

bool MakeFolderFor(const QString& path) { return QDir().mkpath(QFileInfo(path).absolutePath()); }

bool Save(const QImage& image, const QString& path, const char* format) {
  return (MakeFolderFor(path) && image.save(path, format)) ? true : Fail(path);
}

// Writes an image of at most 16 palette entries as XPM text: one hexadecimal digit per pixel
// names its palette entry, and only the entries in use are listed. The array is a constant
// named `name`, so the file is also valid C++ to include.
bool SaveXpm(const QImage& image, const QString& path, const QString& name) {
  if (image.format() != QImage::Format_Indexed8 || image.colorCount() > 16) return Fail(path);
  std::array<bool, 16> used{};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) used[image.pixelIndex(x, y)] = true;
  }
  const auto digit = [](int index) { return QChar(QStringLiteral("0123456789abcdef")[index]); };
  int colours = 0;
  for (const bool in_use : used) colours += in_use ? 1 : 0;

  QSaveFile file(path);
  if (!MakeFolderFor(path) || !file.open(QIODevice::WriteOnly | QIODevice::Text)) return Fail(path);
  QTextStream out(&file);
  out << "/* XPM */\n"
      << "static const char* const " << name << "[] = {\n"
      << QStringLiteral("\"%1 %2 %3 1\",\n").arg(image.width()).arg(image.height()).arg(colours);
  for (int index = 0; index < 16; ++index) {
    if (!used[index]) continue;
    out << '"' << digit(index) << " c " << QColor(image.color(index)).name(QColor::HexRgb).toUpper()
        << "\",\n";
  }
  for (int y = 0; y < image.height(); ++y) {
    out << '"';
    for (int x = 0; x < image.width(); ++x) out << digit(image.pixelIndex(x, y));
    out << (y + 1 < image.height() ? "\",\n" : "\"};\n");
  }
  out.flush();
  return file.commit() ? true : Fail(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_art <resource directory>\n");
    return 2;
  }
  // Another font would silently change every label; refuse rather than draw with it.
  const QString family = QFontInfo(picture::LabelFont(12)).family();
  if (family != QStringLiteral("Liberation Sans")) {
    std::fprintf(stderr, "draw_art: the font Liberation Sans is missing (got %s)\n",
                 qPrintable(family));
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));

  int failures = 0;
  if (!Save(picture::Draw(), out.filePath(QStringLiteral("coil.bmp")), "BMP")) ++failures;
  const QImage small_icon = icon::Draw(icon::kDesignSize)
                                .convertToFormat(QImage::Format_Indexed8, SixteenColours(),
                                                 Qt::ThresholdDither | Qt::AvoidDither);
  const QString xpm_path = out.filePath(QStringLiteral("tolvex.xpm"));
  if (!SaveXpm(small_icon, xpm_path, QStringLiteral("tolvex_xpm"))) ++failures;
  for (const int size : {48, 64, 128, 256}) {
    const QString path = out.filePath(QStringLiteral("icons/%1/tolvex.png").arg(size));
    if (!Save(icon::Draw(size), path, "PNG")) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
