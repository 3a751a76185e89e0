#pragma once

#include <QSize>
#include <optional>

namespace tolvex {

// The largest scale at which a window of the given client size (in layout
// pixels) and a frame of the given size (in device pixels) fits an available
// area (in device pixels): at most the desktop's own scale, and never below
// it nor below 1, whichever is less, however small the screen.
double ScaleThatFits(QSize client, QSize frame, QSize available, double desktopScale);

// Qt scales the whole application by the desktop's factor, fixed when the
// application object is created. Where the window, so scaled, would not fit
// the primary screen's available area, this is the factor to set in
// QT_SCALE_FACTOR before the application object is made again; otherwise
// nothing.
std::optional<double> ScaleFactorToFit(QSize client);

}  // namespace tolvex
