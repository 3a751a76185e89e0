// Writes the window's 32 x 32 icon, kept as XPM for Qt's resources, as the PNG
// that the desktop's icon theme wants. Converted at build time, so that the
// theme's icon at that size is always the very picture the window shows.
//
// Usage: xpm_to_png <icon.xpm> <icon.png>

#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: xpm_to_png <icon.xpm> <icon.png>\n");
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString target = QString::fromLocal8Bit(argv[2]);
  QImage image;
  if (!image.load(source, "XPM")) {
    std::fprintf(stderr, "xpm_to_png: cannot read %s as XPM\n", argv[1]);
    return 1;
  }
  if (!image.save(target, "PNG")) {
    std::fprintf(stderr, "xpm_to_png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
