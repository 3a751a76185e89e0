// A few hundred calculations on one real window with random field texts,
// every error shown in a real modal box that is read and answered. After
// each command the window, the box and the model must hold exactly what the
// command's contract leaves (commands/tests/calculate_oracle.h, which the
// Qt-free tests run ten thousand times); at the end the default texts must
// give the default read-outs again.

#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>

#include "../../ui/tests/default_readouts.h"
#include "arithmetic_mode.h"
#include "calculate_oracle.h"
#include "error_channel.h"
#include "error_report.h"
#include "errors.h"
#include "fake_form.h"
#include "main_window.h"
#include "message_box_catcher.h"
#include "outcome.h"
#include "random_texts.h"

using namespace tolvex;

namespace {

constexpr int kCalculations = 300;
// The mode the shell restores after every fault: every exception masked,
// 64-bit significands, rounding to nearest.
[[maybe_unused]] constexpr unsigned short kArithmeticMode = 0x137F;
const QString kUntouched = QStringLiteral("~");

// The window's edit fields, in the order of Edit.
const char* const kEdits[] = {"ea1",  "ea2",      "eb1",      "eb2",    "eH",   "eD",  "eLambda",
                              "eRoe", "eRo",      "eSource1", "ex",     "ey",   "ez",  "eN",
                              "eR",   "eSource2", "ej",       "ejcond", "eP",   "eB0", "eK0",
                              "eBx",  "eBy",      "eBz",      "eBmod",  "eFi0", "em",  "eReady"};
static_assert(std::size(kEdits) == kEditCount);

bool SameModel(const CoilModel& a, const CoilModel& b) {
  return test::FirstDifferingQuantity(a, b) == nullptr;
}

}  // namespace

class RobustnessTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The offscreen platform says so for every box it shows.
    previousHandler_ = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
          if (!msg.contains(QLatin1String("propagateSizeHints")))
            previousHandler_(type, context, msg);
        });
    SetArithmeticMode();
    LoadDecimalMarkFrom(".");
    SetErrorReport(&ReportError);
  }

  void survivesRandomFieldTexts() {
    TfTolvex_V10 window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* rbI = window.findChild<QRadioButton*>(QStringLiteral("rbI"));
    auto* rbU = window.findChild<QRadioButton*>(QStringLiteral("rbU"));
    rbI->setEnabled(true);  // the switch works both ways, even where the window keeps it off
    test::MessageBoxCatcher catcher;
    test::RandomTexts texts(20261215);
    const test::FakeForm start;
    const auto edit = [&window](Edit field) {
      return window.findChild<QLineEdit*>(QLatin1String(kEdits[static_cast<int>(field)]));
    };

    int errors = 0;
    for (int n = 0; n < kCalculations; ++n) {
      const QString what = QStringLiteral("calculation %1").arg(n);
      if (texts.Pick(8) == 0) (texts.Pick(2) ? rbI : rbU)->click();
      std::array<std::string, kEditCount> before;
      for (int f = 0; f < kEditCount; ++f) {
        const auto field = static_cast<Edit>(f);
        const std::size_t i = static_cast<std::size_t>(f);
        const bool input = std::find(std::begin(test::kInputFields), std::end(test::kInputFields),
                                     field) != std::end(test::kInputFields);
        const QString text =
            input ? QString::fromStdString(texts.Next(start.texts[i].c_str())) : kUntouched;
        edit(field)->setText(text);
        before[i] = text.toStdString();
      }
      const test::CalculateOutcome expected = test::ExpectedCalculate(
          before, rbI->isChecked() ? SourceKind::CurrentSource : SourceKind::VoltageSource,
          window.model());

      const int boxesBefore = int(catcher.seen.size());
      QMetaObject::invokeMethod(window.findChild<QPushButton*>(QStringLiteral("bCalc")), "click");

      QVERIFY2(SameModel(window.model(), expected.model), qPrintable(what + " model"));
      QCOMPARE(int(catcher.seen.size()) - boxesBefore, expected.error ? 1 : 0);
      if (expected.error) {
        ++errors;
        QCOMPARE(catcher.seen.last().text, QString::fromStdString(ErrorBoxText(*expected.error)));
#if defined(__x86_64__) || defined(__i386__)
        QCOMPARE(X87ControlWord(), kArithmeticMode);
#endif
      }
      for (std::size_t f = 0; f < kEditCount; ++f) {
        const QString shown = edit(static_cast<Edit>(f))->text();
        const std::string wanted = expected.written[f].value_or(before[f]);
        QVERIFY2(shown == QString::fromStdString(wanted),
                 qPrintable(what + " " + kEdits[f] + " '" + shown + "'"));
      }
    }
    qInfo("%d of %d calculations ended in an error", errors, kCalculations);
    QVERIFY2(errors > kCalculations / 10, "the texts should provoke plenty of errors");
    QVERIFY2(errors < kCalculations * 9 / 10, "and plenty of calculations");

    // After all that, the defaults give the default read-outs.
    rbU->click();
    for (Edit field : test::kInputFields)
      edit(field)->setText(QString::fromStdString(start.texts[static_cast<std::size_t>(field)]));
    window.findChild<QPushButton*>(QStringLiteral("bCalc"))->click();
    for (const auto& [name, text] : test::kDefaultReadOuts)
      QCOMPARE(window.findChild<QLineEdit*>(QLatin1String(name))->text(), QString::fromUtf8(text));
  }

 private:
  static inline QtMessageHandler previousHandler_ = nullptr;
};

QTEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
