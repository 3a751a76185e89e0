#pragma once

#include <QWidget>

namespace tolvex {

// Puts a top-level window, not yet shown, in the centre of the desktop's
// available area, and centres it again, frame and title bar included, once
// the window manager has framed it.
void PlaceCentred(QWidget& window);

}  // namespace tolvex
