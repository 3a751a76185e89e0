#include "colour_map.h"

#include "plot_texts.h"

namespace tolvex {

namespace {

QColor ToQColor(plot::Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace

QColor ColourAt(double position) { return ToQColor(plot::ColourAt(position)); }

QColor NoValueColour() { return ToQColor(plot::NoValueColour()); }

}  // namespace tolvex
