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

// The whole program: arithmetic mode, decimal separator, application object,
// the window (hidden, then placed, shown and activated), the event loop.
// Returns 0 once the window has closed, 1 when an error escaped before the
// loop ran. The factory is the main window's, or a test's.
int RunProgram(int& argc, char** argv, const WindowFactory& createWindow);

// The calculator's main window.
std::unique_ptr<QWidget> CreateMainWindow();

}  // namespace tolvex
