// The program exactly as main() starts it (arithmetic mode, separator,
// application, the main window placed, shown and activated, the event loop),
// except that it ends by itself once the window has been painted: the time
// and memory a user pays before the window is there.

#include <memory>

#include "quit_on_first_paint.h"
#include "shell.h"

namespace {

std::unique_ptr<QWidget> CreateWatchedMainWindow() {
  std::unique_ptr<QWidget> window = tolvex::CreateMainWindow();
  window->installEventFilter(new tolvex::bench::QuitOnFirstPaint(window.get()));
  return window;
}

}  // namespace

int main(int argc, char** argv) { return tolvex::RunProgram(argc, argv, &CreateWatchedMainWindow); }
