#pragma once

// The contrast ratio of WCAG 2, measured on what Qt has drawn.

#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace tolvex::test {

inline double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double Luminance(QRgb rgb) {
  return 0.2126 * Linear(qRed(rgb)) + 0.7152 * Linear(qGreen(rgb)) + 0.0722 * Linear(qBlue(rgb));
}

inline double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most common colour within `area`: the background text is drawn on.
inline QRgb Background(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000];
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  return background;
}

// The contrast of text within `area`: the colour farthest from the
// background is taken as the text's.
inline double TextContrast(const QImage& image, const QRect& area) {
  const QRgb background = Background(image, area);
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      best = std::max(best, Contrast(image.pixel(x, y) | 0xFF000000, background));
  return best;
}

}  // namespace tolvex::test
