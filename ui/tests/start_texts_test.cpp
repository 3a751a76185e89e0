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
  void matchTheOpenedWindow_data() {
    QTest::addColumn<char>("mark");
    QTest::newRow("point") << '.';
    QTest::newRow("comma") << ',';
  }
  void matchTheOpenedWindow() {
    QFETCH(char, mark);
    LoadDecimalMarkFrom(std::string(1, mark));
    const TfTolvex_V10 window;
    const std::pair<Field, const char*> inputs[] = {{Field::a1, "ea1"},
                                                    {Field::a2, "ea2"},
                                                    {Field::b1, "eb1"},
                                                    {Field::b2, "eb2"},
                                                    {Field::H, "eH"},
                                                    {Field::D, "eD"},
                                                    {Field::Lambda, "eLambda"},
                                                    {Field::Roe, "eRoe"},
                                                    {Field::Ro, "eRo"},
                                                    {Field::Source1, "eSource1"},
                                                    {Field::x, "ex"},
                                                    {Field::y, "ey"},
                                                    {Field::z, "ez"}};
    for (const auto& [field, name] : inputs) {
      auto* edit = window.findChild<QLineEdit*>(QLatin1String(name));
      QVERIFY(edit);
      QCOMPARE(edit->text(), QString::fromStdString(StartText(field)));
      QVERIFY(!edit->text().isEmpty());
    }
    auto* voltage = window.findChild<QRadioButton*>(QStringLiteral("rbU"));
    QVERIFY(voltage);
    QCOMPARE(voltage->isChecked(), kStartSource == SourceKind::VoltageSource);
  }
};

QTEST_MAIN(StartTextsTest)
#include "start_texts_test.moc"
