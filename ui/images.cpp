#include "images.h"

#include <QImageReader>
#include <QPainter>

// The pictures live in the window's static library; whoever links it must
// register them before the first one is read.
static void RegisterResources() { Q_INIT_RESOURCE(resources); }

namespace tolvex {

namespace {
// Read by Qt's own reader for the named format. Left to guess, Qt loads and
// asks every image plugin installed before it tries its own readers: a good
// part of the start-up, for images whose format we know.
QPixmap BuiltInImage(const char* path, const char* format) {
  static const bool registered = (RegisterResources(), true);
  Q_UNUSED(registered);
  QImageReader reader(QString::fromLatin1(path), format);
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}
}  // namespace

QIcon AppIcon() { return QIcon(BuiltInImage(":/tolvex/tolvex.xpm", "xpm")); }

QPixmap CoilPicture() { return BuiltInImage(":/tolvex/coil.bmp", "bmp"); }

QPixmap ExitGlyph() {
  // An open doorway under a green exit sign, 18 x 18: drawn here rather
  // than taken from the style, whose icons are read with format guessing.
  QPixmap glyph(18, 18);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 128, 0));  // the sign
  p.drawRect(3, 0, 12, 5);
  p.setBrush(Qt::white);  // an arrow towards the way out
  p.drawRect(5, 2, 8, 1);
  p.drawRect(11, 1, 1, 3);
  p.setBrush(QColor(96, 64, 32));  // the frame
  p.drawRect(4, 6, 10, 12);
  p.setBrush(Qt::black);  // the dark doorway
  p.drawRect(6, 8, 6, 10);
  p.setBrush(QColor(176, 128, 72));  // the door, swung open towards us
  p.drawPolygon(QPolygon({QPoint(12, 8), QPoint(16, 6), QPoint(16, 18), QPoint(12, 18)}));
  return glyph;
}

}  // namespace tolvex
