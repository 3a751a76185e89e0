#pragma once

#include <QPalette>

namespace tolvex {

// The light colours the window is laid out in. Its captions are purple and
// maroon and its picture is drawn on light grey, so it keeps these under any
// desktop theme rather than mixing them with a dark one.
QPalette WindowPalette();

// Gives the program's other windows, its error boxes and its menus, the
// window's colours, so that the program looks like one thing under any
// desktop theme.
void UseWindowPaletteEverywhere();

}  // namespace tolvex
