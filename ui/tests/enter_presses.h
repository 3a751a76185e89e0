#pragma once

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <initializer_list>

namespace tolvex::test {

// The first of `controls` of `window` at which Return or keypad Enter does
// not press its "Расчет" exactly once, or null when every one does.
inline const char* FirstControlWhereEnterMisses(QWidget& window,
                                                std::initializer_list<const char*> controls) {
  QSignalSpy calc(window.findChild<QPushButton*>(QStringLiteral("bCalc")), &QPushButton::clicked);
  int presses = 0;
  for (const char* name : controls) {
    auto* control = window.findChild<QWidget*>(QLatin1String(name));
    if (!control) return name;
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
    presses += 2;
    if (calc.count() != presses) return name;
  }
  return nullptr;
}

}  // namespace tolvex::test
