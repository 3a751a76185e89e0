// The window under the keyboard and the mouse: focus, Tab, Enter, Esc, and
// which bindings a click runs.

#include <QPushButton>
#include <QSignalSpy>

#include "window_fixture.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

const char* const kTabStops[] = {
    "bCalc", "bClear", "bbExit", "ea1",      "ea2", "eb2",   "eH",       "eD", "eLambda", "rbCu",
    "eRoe",  "eRo",    "rbU",    "eSource1", "eN",  "eR",    "eSource2", "ej", "ejcond",  "eP",
    "eB0",   "eK0",    "eBx",    "eBy",      "eBz", "eBmod", "eFi0",     "em", "eReady",
};

QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("<none>");
}

void ClickLabel(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 5)); }

}  // namespace

class WindowInputTest : public QObject {
  Q_OBJECT

 private slots:
  void focusStartsOnCalculate() {
    WindowFixture f;
    QCOMPARE(FocusName(), QStringLiteral("bCalc"));
  }

  void tabVisitsEveryStopInOrder() {
    WindowFixture f;
    QStringList visited{FocusName()};
    for (std::size_t i = 1; i <= std::size(kTabStops); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << FocusName();
    }
    QStringList expected;
    for (const char* stop : kTabStops) expected << QString::fromLatin1(stop);
    expected << QStringLiteral("bCalc");  // and round again
    QCOMPARE(visited, expected);
  }

  void shiftTabGoesBackwards() {
    WindowFixture f;
    QStringList visited;
    for (std::size_t i = 0; i < std::size(kTabStops); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      visited.prepend(FocusName());
    }
    QStringList expected;
    for (const char* stop : kTabStops) expected << QString::fromLatin1(stop);
    QCOMPARE(visited, expected);
  }

  void tabStopOfARadioGroupIsItsCheckedButton() {
    WindowFixture f;
    f.find<QRadioButton>("rbAl")->click();
    f.edit("eLambda")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.edit("eLambda"), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("rbAl"));
    QTest::keyClick(f.find("rbAl"), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("eRoe"));
  }

  void arrowKeysMoveWithinARadioGroup() {
    WindowFixture f;
    f.find("rbCu")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.find("rbCu"), Qt::Key_Down);
    QCOMPARE(FocusName(), QStringLiteral("rbAl"));
    QVERIFY(f.find<QRadioButton>("rbAl")->isChecked());
    QCOMPARE(f.text("eRoe"), QStringLiteral("2.69E-8"));
  }

  void tabIntoAnEditFieldSelectsItsText() {
    WindowFixture f;
    f.find("bbExit")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.find("bbExit"), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("ea1"));
    QCOMPARE(f.edit("ea1")->selectedText(), QStringLiteral("0.99"));
    QTest::keyClick(f.edit("ea2"), Qt::Key_Backtab, Qt::ShiftModifier);
  }

  // Enter presses "Расчет" from every control that is not a button.
  void enterCalculatesFromAnyField_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"ea1", "eD", "eRo", "rbCu", "rbU", "eSource1", "eN", "eReady"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }
  void enterCalculatesFromAnyField() {
    QFETCH(QString, control);
    WindowFixture f;
    QSignalSpy calc(f.find<QPushButton>("bCalc"), &QPushButton::clicked);
    QWidget* widget = f.find(qPrintable(control));
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key_Return);
    QCOMPARE(calc.count(), 1);
    QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(calc.count(), 2);
    // Not with Ctrl, Shift or Alt held.
    QTest::keyClick(widget, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(calc.count(), 2);
  }

  void enterPressesTheFocusedButton() {
    WindowFixture f;
    QSignalSpy calc(f.find<QPushButton>("bCalc"), &QPushButton::clicked);
    QSignalSpy clear(f.find<QPushButton>("bClear"), &QPushButton::clicked);
    f.edit("eN")->setText(QStringLiteral("old"));
    f.find("bClear")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.find("bClear"), Qt::Key_Return);
    QCOMPARE(clear.count(), 1);
    QCOMPARE(calc.count(), 0);
    QCOMPARE(f.text("eN"), QString());

    f.find("bbExit")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.find("bbExit"), Qt::Key_Return);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(calc.count(), 0);
  }

  void escapeDoesNothing() {
    WindowFixture f;
    QSignalSpy calc(f.find<QPushButton>("bCalc"), &QPushButton::clicked);
    for (const char* name : {"bCalc", "bbExit", "ea1", "eReady"}) {
      f.find(name)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(f.find(name), Qt::Key_Escape);
    }
    QVERIFY(f.window->isVisible());
    QCOMPARE(calc.count(), 0);
    QCOMPARE(f.text("ea1"), QStringLiteral("0.99"));
  }

  void radioBindingsRunOnlyOnChangeToChecked() {
    WindowFixture f;
    f.edit("eRoe")->setText(QStringLiteral("5"));
    QTest::mouseClick(f.find("rbCu"), Qt::LeftButton);  // already checked
    QCOMPARE(f.text("eRoe"), QStringLiteral("5"));
    QTest::mouseClick(f.find("rbFe"), Qt::LeftButton);
    QCOMPARE(f.text("eRoe"), QStringLiteral("9.71E-8"));
    QCOMPARE(f.text("eRo"), QStringLiteral("8300"));
    QVERIFY(!f.find<QRadioButton>("rbCu")->isChecked());
  }

  // Disabled controls take no click and run nothing.
  void disabledControlsIgnoreClicks() {
    WindowFixture f;
    QTest::mouseClick(f.find("rbI"), Qt::LeftButton);
    QVERIFY(f.find<QRadioButton>("rbU")->isChecked());
    QCOMPARE(f.find<QLabel>("lSource1")->text(), QStringLiteral("Напряжение U, В"));
    QTest::mouseClick(f.edit("eb1"), Qt::LeftButton);
    QTest::mouseClick(f.edit("ex"), Qt::LeftButton);
    QCOMPARE(FocusName(), QStringLiteral("bCalc"));
  }

  void labelRunsItsBindingOnPressAndReleaseOverIt() {
    WindowFixture f;
    ClickLabel(f.find("lLambda01"));
    QCOMPARE(f.text("eLambda"), QStringLiteral("0.55"));

    // Pressed over the label, released elsewhere: no click.
    QWidget* label = f.find("lLambda02");
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-20, 40));
    QCOMPARE(f.text("eLambda"), QStringLiteral("0.55"));
    // Nor with the right button.
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 5));
    QCOMPARE(f.text("eLambda"), QStringLiteral("0.55"));
  }

  void labelsWithoutBindingDoNothing() {
    WindowFixture f;
    for (const char* name : {"lRoe", "lP01", "lC02", "lC05", "lLambda", "Image1"})
      ClickLabel(f.find(name));
    QCOMPARE(f.text("eReady"), QStringLiteral("Готов ..."));
    QCOMPARE(f.text("eLambda"), QStringLiteral("0.6"));
    QCOMPARE(f.text("eRoe"), QStringLiteral("1.67E-8"));
  }

  void userCanTypeIntoReadOutsAndStatus() {
    WindowFixture f;
    f.edit("eN")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.edit("eN"), QStringLiteral("12"));
    f.edit("eReady")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.edit("eReady"), QStringLiteral("x"));
    QCOMPARE(f.text("eN"), QStringLiteral("12"));
    QCOMPARE(f.text("eReady"), QStringLiteral("x"));
  }
};

QTEST_MAIN(WindowInputTest)
#include "window_input_test.moc"
