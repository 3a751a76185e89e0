// The commands behind the window, driven through its controls: "Расчет",
// "Очистить", the source switch, the material, packing-factor and contact
// presets, and what an error leaves behind.

#include <QPushButton>
#include <QRegularExpression>

#include "contact_info.h"
#include "default_readouts.h"
#include "error_channel.h"
#include "errors.h"
#include "extended_literal.h"
#include "window_fixture.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

const char* const kReadOuts[] = {"eN",  "eR",  "eSource2", "ej",  "ejcond", "eP",   "eB0",
                                 "eK0", "eBx", "eBy",      "eBz", "eBmod",  "eFi0", "em"};

// Errors are caught from the window's own channel, without a box.
class CommandFixture : public WindowFixture {
 public:
  CommandFixture() {
    previous_ =
        SetErrorReport([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
  }
  ~CommandFixture() { SetErrorReport(previous_); }

  // As a user does it: Enter in a field.
  void calculate() {
    edit("ea1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit("ea1"), Qt::Key_Return);
  }
  void click(const char* name) { QTest::mouseClick(find(name), Qt::LeftButton, {}, QPoint(2, 5)); }
  void set(const char* name, const char* text) { edit(name)->setText(QString::fromUtf8(text)); }

  QMap<QString, QString> texts() const {
    QMap<QString, QString> all;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) all[e->objectName()] = e->text();
    return all;
  }

  QStringList errors;

 private:
  ErrorReport previous_;
};

bool Shows(const CommandFixture& f, const Expected* begin, const Expected* end) {
  bool all = true;
  for (const Expected* e = begin; e != end; ++e) {
    if (f.text(e->field) != QString::fromUtf8(e->text)) {
      qWarning("%s shows '%s', expected '%s'", e->field, qPrintable(f.text(e->field)), e->text);
      all = false;
    }
  }
  return all;
}

// As the shell does it: the separator is reloaded, then Qt tells the windows.
void ChangeDecimalMark(const char* mark) {
  LoadDecimalMarkFrom(mark);
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
}

bool ShowsDefaults(const CommandFixture& f) {
  return Shows(f, std::begin(kDefaultReadOuts), std::end(kDefaultReadOuts));
}

}  // namespace

class WindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultTextsGiveTheDefaultReadOuts() {
    CommandFixture f;
    f.calculate();
    QVERIFY(ShowsDefaults(f));
    QVERIFY(f.errors.isEmpty());
    // The model holds the figures, not the rounded texts.
    QVERIFY(f.window->model().N > 229.183_ext && f.window->model().N < 229.184_ext);
  }

  void blanksAroundNumbersDoNotMatter() {
    CommandFixture f;
    f.set("ea1", " 0.99\t");
    f.set("eD", "\t0.001 \n");
    f.set("eSource1", "  1  ");
    f.calculate();
    QVERIFY(ShowsDefaults(f));
  }

  void failedCheckShowsItsMessageAndEmptiesTheResults() {
    CommandFixture f;
    f.calculate();
    f.set("eb1", "shown b1");
    f.set("eLambda", "1");
    f.calculate();
    QCOMPARE(f.text("eReady"), QStringLiteral("Введите Lambda < 1"));
    for (const char* name : kReadOuts) QCOMPARE(f.text(name), QString());
    QCOMPARE(f.text("eb1"), QStringLiteral("shown b1"));
    QVERIFY(f.errors.isEmpty());
  }

  void textThatIsNoNumberStopsAtItsField() {
    CommandFixture f;
    f.calculate();
    const CoilModel before = f.window->model();
    f.set("ea1", "0.98");
    f.set("ea2", "1.02");
    f.set("eb2", "1.03");
    f.set("eH", "0.04");
    f.set("eD", "abc");
    f.set("eLambda", "0.7");
    f.set("eReady", "typed by the user");
    const auto shown = f.texts();
    f.calculate();

    QCOMPARE(f.errors, QStringList{QStringLiteral("'abc' is not a valid floating point value")});
    QCOMPARE(f.texts(), shown);  // status and read-outs as they were
    const CoilModel& m = f.window->model();
    QCOMPARE(m.a1, 0.98_ext);
    QCOMPARE(m.a2, 1.02_ext);
    QCOMPARE(m.b2, 1.03_ext);
    QCOMPARE(m.H, 0.04_ext);
    QCOMPARE(m.D, before.D);
    QCOMPARE(m.Lambda, before.Lambda);
    QCOMPARE(m.N, before.N);
  }

  void zeroVoltageGivesNoField() {
    CommandFixture f;
    f.set("eSource1", "0");
    f.calculate();
    const Expected expected[] = {
        {"eSource2", "0"},
        {"ej", "0"},
        {"ejcond", "0"},
        {"eP", "0"},
        {"eB0", "0"},
        {"eK0", "0.0002593"},
        {"eBx", "0"},
        {"eBy", "0"},
        {"eBz", "0"},
        {"eBmod", "0"},
        {"eFi0", "360"},
        {"eN", "229.2"},
        {"eReady", "Готов ..."},
    };
    QVERIFY(Shows(f, std::begin(expected), std::end(expected)));
  }

  void negativeVoltageReversesTheField() {
    CommandFixture f;
    f.set("eSource1", "-1");
    f.calculate();
    const Expected expected[] = {
        {"eSource2", "-0.0513"}, {"ej", "-0.03919"},   {"eP", "0.0513"},
        {"eB0", "-1.33E-0005"},  {"eK0", "0.0002593"}, {"eBz", "-1.33E-0005"},
        {"eBmod", "1.33E-0005"}, {"eFi0", "180"},
    };
    QVERIFY(Shows(f, std::begin(expected), std::end(expected)));
  }

  void divisionByZeroLeavesWaitAndTheOldReadOuts() {
    CommandFixture f;
    f.calculate();
    for (const char* name : kReadOuts) f.set(name, "old");
    const CoilModel before = f.window->model();
    f.set("eD", "1E-1300");
    f.calculate();
    QCOMPARE(f.errors, QStringList{QStringLiteral("Floating point division by zero")});
    QCOMPARE(f.text("eReady"), QStringLiteral("Ждите ..."));
    for (const char* name : kReadOuts) QCOMPARE(f.text(name), QStringLiteral("old"));
    QVERIFY(f.window->model().N > 1E2000_ext);  // step 1 ran
    QCOMPARE(f.window->model().R, before.R);    // step 2 did not

    f.set("eD", "0.001");
    f.calculate();
    QVERIFY(ShowsDefaults(f));
  }

  // A fault in a field function stops the read-outs where they stand: the
  // point on the line of a side (reachable only with the coordinate fields
  // filled by hand) fails at the first field read-out.
  void faultWhileFillingReadOutsKeepsTheRest() {
    CommandFixture f;
    for (const char* name : kReadOuts) f.set(name, "old");
    f.set("ex", "0.5");  // x = aAvg / 2, z = 0
    f.calculate();
    QCOMPARE(f.errors, QStringList{QStringLiteral("Invalid floating point operation")});
    QCOMPARE(f.text("eReady"), QStringLiteral("Ждите ..."));
    QCOMPARE(f.text("eK0"), QStringLiteral("0.0002593"));
    for (const char* name : {"eBx", "eBy", "eBz", "eBmod", "eFi0", "em"})
      QCOMPARE(f.text(name), QStringLiteral("old"));
  }

  void clearEmptiesTheResultsOnly() {
    CommandFixture f;
    f.set("ea1", "0.98");
    f.calculate();
    const QString b1 = f.text("eb1");
    const CoilModel before = f.window->model();
    f.set("eReady", "x");
    f.click("bClear");
    for (const char* name : kReadOuts) QCOMPARE(f.text(name), QString());
    QCOMPARE(f.text("eb1"), b1);
    QCOMPARE(f.text("eReady"), QStringLiteral("Готов ..."));
    QCOMPARE(f.text("ea1"), QStringLiteral("0.98"));
    QCOMPARE(f.window->model().N, before.N);
  }

  void currentSourceDerivesTheVoltage() {
    CommandFixture f;
    auto* rbI = f.find<QRadioButton>("rbI");
    rbI->setEnabled(true);
    QTest::mouseClick(rbI, Qt::LeftButton);
    QCOMPARE(f.find<QLabel>("lSource1")->text(), QStringLiteral("Ток I, А"));
    QCOMPARE(f.find<QLabel>("lSource2")->text(), QStringLiteral("Напряжение U, В"));
    f.calculate();
    const Expected expected[] = {
        {"eSource2", "19.49"}, {"ej", "0.7639"},     {"ejcond", "1.273"}, {"eP", "19.49"},
        {"eB0", "0.0002593"},  {"eK0", "0.0002593"}, {"eN", "229.2"},     {"eR", "19.49"},
    };
    QVERIFY(Shows(f, std::begin(expected), std::end(expected)));
    QCOMPARE(f.window->model().I, 1.0L);

    QTest::mouseClick(f.find("rbU"), Qt::LeftButton);
    QCOMPARE(f.find<QLabel>("lSource1")->text(), QStringLiteral("Напряжение U, В"));
    QCOMPARE(f.find<QLabel>("lSource2")->text(), QStringLiteral("Ток I, А"));
    QCOMPARE(f.text("eSource2"), QStringLiteral("19.49"));  // until the next command
  }

  void materialPresets_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("roe");
    QTest::addColumn<QString>("ro");
    const struct {
      const char *control, *radio, *roe, *ro;
    } rows[] = {
        {"rbAl", "rbAl", "2.69E-8", "2300"},   {"rbFe", "rbFe", "9.71E-8", "8300"},
        {"lRoeCu", "rbCu", "1.67E-8", "8700"}, {"lRoeAl", "rbAl", "2.69E-8", "2300"},
        {"lRoeFe", "rbFe", "9.71E-8", "8300"}, {"lRoCu", "rbCu", "1.67E-8", "8700"},
        {"lRoAl", "rbAl", "2.69E-8", "2300"},  {"lRoFe", "rbFe", "9.71E-8", "8300"},
    };
    for (const auto& r : rows) QTest::newRow(r.control) << r.control << r.radio << r.roe << r.ro;
  }
  void materialPresets() {
    QFETCH(QString, control);
    QFETCH(QString, radio);
    QFETCH(QString, roe);
    QFETCH(QString, ro);
    CommandFixture f;
    f.calculate();
    const auto results = f.texts();
    const CoilModel before = f.window->model();
    f.set("eRoe", "5");
    f.set("eRo", "6");
    f.click(qPrintable(control));
    QCOMPARE(f.text("eRoe"), roe);
    QCOMPARE(f.text("eRo"), ro);
    for (const char* r : {"rbCu", "rbAl", "rbFe"})
      QCOMPARE(f.find<QRadioButton>(r)->isChecked(), radio == QLatin1String(r));
    // Presets neither compute nor clear nor touch the model.
    for (const char* name : kReadOuts) QCOMPARE(f.text(name), results[QLatin1String(name)]);
    QCOMPARE(f.window->model().Roe, before.Roe);
  }

  // A radio button writes its own material's texts when it becomes checked,
  // whichever material was picked before.
  void radioWritesItsMaterialWhenChecked() {
    const struct {
      const char *before, *radio, *roe, *ro;
    } rows[] = {
        {"rbAl", "rbCu", "1.67E-8", "8700"},
        {"rbFe", "rbAl", "2.69E-8", "2300"},
        {"rbCu", "rbFe", "9.71E-8", "8300"},
    };
    for (const auto& r : rows) {
      CommandFixture f;
      f.click(r.before);
      f.set("eRoe", "5");
      f.set("eRo", "6");
      f.click(r.radio);
      QCOMPARE(f.text("eRoe"), QString::fromLatin1(r.roe));
      QCOMPARE(f.text("eRo"), QString::fromLatin1(r.ro));
    }
  }

  void radioOfTheSelectedMaterialChangesNothing() {
    CommandFixture f;
    f.set("eRoe", "5");
    f.click("rbCu");
    QCOMPARE(f.text("eRoe"), QStringLiteral("5"));
  }

  void textPresets_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("lLambda01") << "lLambda01"
                               << "eLambda"
                               << "0.55";
    QTest::newRow("lLambda02") << "lLambda02"
                               << "eLambda"
                               << "0.65";
    QTest::newRow("lLambda03") << "lLambda03"
                               << "eLambda"
                               << "0.75";
    QTest::newRow("lC01") << "lC01"
                          << "eReady"
                          << "С уважением";
    QTest::newRow("lC03") << "lC03"
                          << "eReady" << QString::fromUtf8(contact::kEmail);
    QTest::newRow("lC04") << "lC04"
                          << "eReady" << QString::fromUtf8(contact::kWebSite);
  }
  void textPresets() {
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, text);
    CommandFixture f;
    f.calculate();
    const auto before = f.texts();
    f.click(qPrintable(label));
    auto expected = before;
    expected[field] = text;
    QCOMPARE(f.texts(), expected);
  }

  // The contact captions carry the same address the status line is given.
  void contactCaptionsMatchTheirStatusTexts() {
    CommandFixture f;
    f.click("lC03");
    QCOMPARE(f.find<QLabel>("lC03")->text(), QStringLiteral("E-mail: ") + f.text("eReady"));
    f.click("lC04");
    QCOMPARE(f.find<QLabel>("lC04")->text(), QStringLiteral("Сайт: ") + f.text("eReady"));
  }

  // A window made under "," writes its own numbers with ","; a text typed
  // with "." is still no number there.
  void commaAsDecimalMark() {
    LoadDecimalMarkFrom(",");
    auto window = std::make_unique<TfTolvex_V10>();
    const auto shown = [&window](const char* name) {
      return window->findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    QCOMPARE(shown("ea1"), QStringLiteral("0,99"));
    QCOMPARE(shown("eb1"), QStringLiteral("0,99"));
    QCOMPARE(shown("eRoe"), QStringLiteral("1,67E-8"));
    window.reset();

    CommandFixture f;  // made under "."
    ChangeDecimalMark(",");
    f.calculate();
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(f.text("eN"), QStringLiteral("229,2"));
    QCOMPARE(f.text("eSource2"), QStringLiteral("0,0513"));
    QCOMPARE(f.text("eB0"), QStringLiteral("1,33E-0005"));
    f.set("ea1", "0.99");
    f.calculate();
    QCOMPARE(f.errors, QStringList{QStringLiteral("'0.99' is not a valid floating point value")});
    ChangeDecimalMark(".");
  }

  // On a change of the regional settings the texts the program wrote follow
  // the new separator; what the user typed and the read-outs stay.
  void ownTextsFollowASeparatorChange() {
    CommandFixture f;
    f.set("eH", "0.04");
    f.click("lRoAl");
    f.calculate();
    const auto before = f.texts();
    ChangeDecimalMark(",");
    auto expected = before;
    for (const char* name : {"ea1", "ea2", "eb2", "eD", "eLambda", "eRoe"})
      expected[QLatin1String(name)].replace(u'.', u',');
    QCOMPARE(f.texts(), expected);
    QCOMPARE(f.text("eRoe"), QStringLiteral("2,69E-8"));
    f.click("lLambda03");
    QCOMPARE(f.text("eLambda"), QStringLiteral("0,75"));

    ChangeDecimalMark(".");
    expected = before;
    expected[QStringLiteral("eLambda")] = QStringLiteral("0.75");
    QCOMPARE(f.texts(), expected);
  }

  // A number a caption shows is one the field takes, under either
  // separator, also after a change while the program runs; the caption is
  // fitted to its new text.
  void captionsShowNumbersAsTheFieldsTakeThem_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("underPoint");
    QTest::addColumn<QString>("underComma");
    const auto row = [](const char* label, const char* field, const char* point,
                        const char* comma) {
      QTest::newRow(label) << label << field << QString::fromUtf8(point)
                           << QString::fromUtf8(comma);
    };
    row("lRoeCu", "eRoe", "Медь (Cu) 1.67E-8", "Медь (Cu) 1,67E-8");
    row("lRoeFe", "eRoe", "Железо (Fe) 9.71E-8", "Железо (Fe) 9,71E-8");
    row("lRoAl", "eRo", "Алюминий (Al) 2300", "Алюминий (Al) 2300");
    row("lLambda01", "eLambda", "Намотка внавал 0.5 ... 0.6", "Намотка внавал 0,5 ... 0,6");
    row("lLambda03", "eLambda", "Намотка шиной 0.7 ... 0.8", "Намотка шиной 0,7 ... 0,8");
  }
  void captionsShowNumbersAsTheFieldsTakeThem() {
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, underPoint);
    QFETCH(QString, underComma);
    CommandFixture f;
    auto* caption = f.find<QLabel>(qPrintable(label));
    const auto typeWhatIsShown = [&] {
      // The caption's first number, as a user would copy it.
      const QString shown = caption->text();
      const qsizetype start = shown.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
      f.edit(qPrintable(field))->setText(shown.sliced(start).section(u' ', 0, 0));
      f.calculate();
    };
    QCOMPARE(caption->text(), underPoint);
    typeWhatIsShown();
    QCOMPARE(f.errors, QStringList());

    ChangeDecimalMark(",");
    QCOMPARE(caption->text(), underComma);
    QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(underComma));
    typeWhatIsShown();
    QCOMPARE(f.errors, QStringList());

    ChangeDecimalMark(".");
    QCOMPARE(caption->text(), underPoint);
  }
};

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
