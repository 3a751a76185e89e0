#pragma once

#include <QColor>

namespace tolvex {

// The map's colours: dark blue for the weakest field through green to
// yellow for the strongest, even in lightness so that the picture reads in
// grey too. `position` runs from 0 to 1.
QColor ColourAt(double position);

// A cell without a value (on the turn itself): a grey that the scale never
// takes.
QColor NoValueColour();

}  // namespace tolvex
