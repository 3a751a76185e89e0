#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "fake_form.h"
#include "field_window.h"
#include "number_text.h"

namespace tolvex::test {

// How long a test waits for the pictures of one coil. Natively they take a
// fraction of a second; under qemu, on a busy machine, a minute has not been
// enough for the winding's map.
inline constexpr int kPicturesTimeout = 600000;

// A shown field window over a plain record of the coil's texts, as the main
// window starts, with "." as the separator.
class FieldWindowFixture {
 public:
  FieldWindowFixture() {
    LoadDecimalMarkFrom(".");
    window = std::make_unique<FieldWindow>(coil);
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("field window did not become active");
  }

  template <typename T = QWidget>
  T* find(const char* name) const {
    auto* widget = window->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control named %s", name);
    return widget;
  }
  QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
  QString text(const char* name) const { return edit(name)->text(); }

  // "Расчет", and the pictures it starts.
  bool calculateAndWaitForPictures() {
    QSignalSpy shown(window.get(), &FieldWindow::picturesShown);
    window->bCalcClick();
    return shown.wait(kPicturesTimeout);
  }

  FakeForm coil;
  std::unique_ptr<FieldWindow> window;
};

}  // namespace tolvex::test
