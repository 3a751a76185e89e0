#pragma once

#include <QColor>

#include "plot_texts.h"

namespace tolvex {

// A colour of the pictures, as plot_texts.h gives it, for QPainter.
inline QColor ToQColor(plot::Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace tolvex
