#include "fit_to_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tolvex {

namespace {
// Room for the window manager's frame, which is not known before the window
// is shown: ample for the title bars of the usual desktops at the desktop's
// own scale.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;
}  // namespace

double ScaleThatFits(QSize client, QSize frame, QSize available, double desktopScale) {
  const double across = double(available.width() - frame.width()) / client.width();
  const double down = double(available.height() - frame.height()) / client.height();
  return std::max(std::min(desktopScale, 1.0), std::min({desktopScale, across, down}));
}

std::optional<double> ScaleFactorToFit(QSize client) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  const double scale = screen->devicePixelRatio();
  const QSize available = screen->availableGeometry().size() * scale;
  const QSize frame = QSize(kFrameWidth, kFrameHeight) * std::max(1.0, scale);
  const double fitting = ScaleThatFits(client, frame, available, scale);
  if (fitting >= scale) return std::nullopt;
  // QT_SCALE_FACTOR multiplies whatever scale Qt takes from the desktop, the
  // user's own QT_SCALE_FACTOR included.
  const double userFactor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
  return (userFactor > 0 ? userFactor : 1.0) * fitting / scale;
}

}  // namespace tolvex
