#pragma once

#include <QIcon>
#include <QPixmap>

namespace tolvex {

// The program's icon, for its window and for the application.
QIcon AppIcon();

// The sketch of the coil shown at the top left of the window.
QPixmap CoilPicture();

// The glyph of the close button "Выход".
QPixmap ExitGlyph();

}  // namespace tolvex
