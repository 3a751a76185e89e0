// The window's start texts as front ends without Qt read them out of the
// form (start_texts.h) are the texts the window shows when it opens, under
// either separator.

#include "start_texts.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <utility>

#include "main_window.h"
#include "number_text.h"

using namespace tolvex;

class StartTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this first, then runs the test of the same name once per row.
  void matchTheOpenedWindow_data() {
    QTest::addColumn<char>("mark");
    QTest::newRow("point") << '.';
    QTest::newRow("comma") << ',';
  }
  void matchTheOpenedWindow() {
    QFETCH(char, mark);
    // Set before the window is built, so that its start texts and StartText below are both
    // produced under this row's separator.
    LoadDecimalMarkFrom(std::string(1, mark));
    const TfTolvex_V10 window;
    // Ties each input to the object name of its field. An input left out of this table goes
    // unchecked.
    const std::pair<Edit, const char*> inputs[] = {{Edit::a1, "ea1"},
                                                    {Edit::a2, "ea2"},
                                                    {Edit::b1, "eb1"},
                                                    {Edit::b2, "eb2"},
                                                    {Edit::H, "eH"},
                                                    {Edit::D, "eD"},
                                                    {Edit::Lambda, "eLambda"},
                                                    {Edit::Roe, "eRoe"},
                                                    {Edit::Ro, "eRo"},
                                                    {Edit::Source1, "eSource1"},
                                                    {Edit::x, "ex"},
                                                    {Edit::y, "ey"},
                                                    {Edit::z, "ez"}};
    for (const auto& [field, name] : inputs) {
      auto* edit = window.findChild<QLineEdit*>(QLatin1String(name));
      // A failed check returns from the test, so a missing field is not dereferenced below.
      QVERIFY(edit);
      QCOMPARE(edit->text(), QString::fromStdString(StartText(field)));
      // Two empty texts would pass the comparison above, hence this separate check.
      QVERIFY(!edit->text().isEmpty());
    }
    auto* voltage = window.findChild<QRadioButton*>(QStringLiteral("rbU"));
    QVERIFY(voltage);
    // Holds both ways: the button must be checked for a voltage source and unchecked for any other
    // start source.
    QCOMPARE(voltage->isChecked(), kStartSource == SourceKind::VoltageSource);
  }
};

// Supplies main() and the application object, which must exist before a widget is made.
QTEST_MAIN(StartTextsTest)
#include "start_texts_test.moc"
