#pragma once

#include <QPalette>

class QWidget;

namespace tolvex {

// The light colours the window is laid out in. Its captions are purple and
// maroon and its picture is drawn on light grey, so it keeps these under any
// desktop theme rather than mixing them with a dark one.
QPalette WindowPalette();

// A disabled field whose text the user still needs to read (the computed
// hole width): greyed, yet dark enough to read (at least 4.5:1).
void KeepTextReadableWhileDisabled(QWidget& field);

}  // namespace tolvex
