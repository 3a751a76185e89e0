#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

namespace tolvex {

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// Where a window of the given outer size goes: centred on the whole desktop,
// never above or left of the primary monitor's corner.
QPoint CentredPosition(QSize outer, QSize desktop, QPoint primaryTopLeft);

// The whole program, start to exit. The window is created hidden and placed
// before it is first shown, so that it appears where it belongs at once.
// Returns 0 once the window has closed, 1 when an error escaped before the
// loop ran. The factory is the main window's, or a test's.
int RunProgram(int& argc, char** argv, const WindowFactory& createWindow);

// The calculator's main window.
std::unique_ptr<QWidget> CreateMainWindow();

}  // namespace tolvex
