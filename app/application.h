#pragma once

#include <QApplication>

namespace tolvex {

// The application object: the event loop, and the last line of defence that
// keeps an error from crossing Qt's event delivery.
class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;
};

}  // namespace tolvex
