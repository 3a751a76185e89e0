// The least a Qt Widgets program does to put a window on the screen: one empty
// QWidget, ending the same way as the start-up probe. The window has the main
// window's fixed size, so that both paint and flush the same number of pixels
// and the comparison measures what the calculator's window adds.

#include <QApplication>
#include <QWidget>

#include "quit_on_first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(857, 738);
  tolvex::bench::QuitOnFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}
