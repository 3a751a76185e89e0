// Ten thousand calculations on one window with random field texts: numbers
// of every magnitude, texts that are no numbers, inputs that fail each
// check, overflow, division by zero and underflow in the computation, and
// points on the lines of the sides. Every error box is read and answered.
// After each command the window and the model must hold exactly what the
// command leaves at the point where it stopped, and at the end the default
// texts must give the default read-outs again.

#include <QPushButton>
#include <QTest>
#include <optional>
#include <random>

#include "../../ui/tests/default_readouts.h"
#include "arithmetic_mode.h"
#include "coil.h"
#include "error_channel.h"
#include "error_report.h"
#include "errors.h"
#include "extended_format.h"
#include "main_window.h"
#include "message_box_catcher.h"
#include "number_text.h"
#include "turn_field.h"

using namespace tolvex;

namespace {

constexpr int kCalculations = 10000;
const QString kUntouched = QStringLiteral("~");

struct Input {
  const char* field;
  const char* defaultText;
  long double CoilModel::*quantity;
};
// In the order the command reads them (the supply field is U or I).
const Input kInputs[] = {
    {"ea1", "0.99", &CoilModel::a1},      {"ea2", "1.01", &CoilModel::a2},
    {"eb2", "1.01", &CoilModel::b2},      {"eH", "0.03", &CoilModel::H},
    {"eD", "0.001", &CoilModel::D},       {"eLambda", "0.6", &CoilModel::Lambda},
    {"eRoe", "1.67E-8", &CoilModel::Roe}, {"eRo", "8700", &CoilModel::Ro},
    {"eSource1", "1", nullptr},           {"ex", "0", &CoilModel::x},
    {"ey", "0", &CoilModel::y},           {"ez", "0", &CoilModel::z},
};
const char* const kShown[] = {"eb1", "eN",  "eR",  "eSource2", "ej",    "ejcond", "eP", "eB0",
                              "eK0", "eBx", "eBy", "eBz",      "eBmod", "eFi0",   "em"};
constexpr int kFirstFieldReadOut = 9;  // eBx: from here on the field functions
const char* const kResults[] = {"eN",  "eR",  "eSource2", "ej",  "ejcond", "eP",   "eB0",
                                "eK0", "eBx", "eBy",      "eBz", "eBmod",  "eFi0", "em"};

// Through the format's fields: the bytes of a long double are laid out
// differently where it is binary128.
bool SameBits(long double a, long double b) { return FieldsOf(a) == FieldsOf(b); }

bool SameModel(const CoilModel& a, const CoilModel& b) {
  const long double CoilModel::*all[] = {
      &CoilModel::a1,     &CoilModel::a2,  &CoilModel::b2, &CoilModel::H,  &CoilModel::D,
      &CoilModel::Lambda, &CoilModel::Roe, &CoilModel::Ro, &CoilModel::U,  &CoilModel::I,
      &CoilModel::x,      &CoilModel::y,   &CoilModel::z,  &CoilModel::b1, &CoilModel::aAvg,
      &CoilModel::bAvg,   &CoilModel::N,   &CoilModel::R,  &CoilModel::j,  &CoilModel::jcond,
      &CoilModel::P,      &CoilModel::B0,  &CoilModel::K0, &CoilModel::m};
  for (auto q : all)
    if (!SameBits(a.*q, b.*q)) return false;
  return true;
}

// Field texts of every kind the user could type or the tests want.
class TextSource {
 public:
  explicit TextSource(std::uint64_t seed) : rng_(seed) {}

  QString next(const Input& input) {
    switch (pick(10)) {
      case 0:
        return anyMagnitude();
      case 1:
        return oneOf(kNoNumbers);
      case 2:
        return oneOf(kCheckFailures);
      case 3:
        return oneOf(kExtremes);
      case 4:
        return plausible();
      default:
        return QString::fromLatin1(input.defaultText);
    }
  }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  template <std::size_t N>
  QString oneOf(const char* const (&texts)[N]) {
    return QString::fromUtf8(texts[pick(int(N))]);
  }
  QString anyMagnitude() {
    const int exponent = std::uniform_int_distribution<int>(-4950, 4940)(rng_);
    return QStringLiteral("%1%2.%3E%4")
        .arg(pick(2) ? "-" : "")
        .arg(1 + pick(9))
        .arg(pick(100000))
        .arg(exponent);
  }
  QString plausible() {
    return QString::number(std::uniform_real_distribution<double>(-0.1, 2.0)(rng_), 'g', 6);
  }

  static constexpr const char* kNoNumbers[] = {"abc",
                                               "",
                                               "   ",
                                               "1.2.3",
                                               "1E5000",
                                               "--1",
                                               "0x10",
                                               "INF",
                                               "NAN",
                                               "1,5",
                                               "1 000",
                                               "\xC2\xA0"
                                               "1",
                                               "1e 3",
                                               "E5",
                                               "-",
                                               "Ж",
                                               "1E4933"};
  static constexpr const char* kCheckFailures[] = {"0", "-1", "1", "-0", "0.5", ".", "1E-4950"};
  static constexpr const char* kExtremes[] = {"1E4000",  "1E-1300", "1E-4000", "1E2500",
                                              "1E-2500", "-1E4000", "1E4932",  "0.505"};
  std::mt19937_64 rng_;
};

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
    rbI->setEnabled(true);  // the switch works both ways, even where the window keeps it off
    test::MessageBoxCatcher catcher;
    TextSource texts(20261215);
    const auto edit = [&window](const char* name) {
      return window.findChild<QLineEdit*>(QLatin1String(name));
    };

    int errors = 0;
    for (int n = 0; n < kCalculations; ++n) {
      if (texts.pick(8) == 0) {
        (texts.pick(2) ? rbI : window.findChild<QRadioButton*>(QStringLiteral("rbU")))->click();
      }
      const bool current = rbI->isChecked();
      for (const Input& input : kInputs) edit(input.field)->setText(texts.next(input));
      for (const char* name : kShown) edit(name)->setText(kUntouched);
      edit("eReady")->setText(kUntouched);

      // What the command must leave, worked out from the same building
      // blocks one step at a time.
      const CoilModel before = window.model();
      CoilModel expected = before;
      std::optional<QString> error;
      int inputsRead = 0;
      for (const Input& input : kInputs) {
        try {
          const long double value = ParseNumber(edit(input.field)->text().toStdString());
          (input.quantity ? expected.*(input.quantity) : (current ? expected.I : expected.U)) =
              value;
          ++inputsRead;
        } catch (const EConvertError& e) {
          error = QString::fromUtf8(e.what());
          break;
        }
      }
      std::optional<std::string> failedCheck;
      int readOutsWritten = 0;
      bool computed = false;
      if (!error) {
        failedCheck = CheckInputs(expected);
        if (!failedCheck) {
          try {
            ComputeCoil(expected, current ? SourceKind::CurrentSource : SourceKind::VoltageSource);
            computed = true;
            readOutsWritten = kFirstFieldReadOut;
            const CoilModel& c = expected;
            CalcBmod(c, c.x, c.y, c.z, c.I);
            readOutsWritten = 13;  // up to eBmod
            CalcFi(c, c.x, c.y, c.z);
            readOutsWritten = 15;
          } catch (const EMathError& e) {
            error = QString::fromUtf8(e.what());
          }
          ResetArithmeticState();
        }
      }

      const int boxesBefore = int(catcher.seen.size());
      QMetaObject::invokeMethod(window.findChild<QPushButton*>(QStringLiteral("bCalc")), "click");
      const QString what = QStringLiteral("calculation %1").arg(n);

      QVERIFY2(SameModel(window.model(), expected), qPrintable(what + " model"));
      QCOMPARE(int(catcher.seen.size()) - boxesBefore, error ? 1 : 0);
      if (error) {
        ++errors;
        QCOMPARE(catcher.seen.last().text,
                 QString::fromStdString(ErrorBoxText(error->toStdString())));
        QCOMPARE(X87ControlWord(), SetArithmeticModeControlWord());
      }
      const QString status = edit("eReady")->text();
      if (error && inputsRead < int(std::size(kInputs))) {
        // Stopped at a field: nothing on the window changed.
        QCOMPARE(status, kUntouched);
        for (const char* name : kShown) QCOMPARE(edit(name)->text(), kUntouched);
      } else if (failedCheck) {
        QCOMPARE(status, QString::fromUtf8(failedCheck->c_str()));
        for (const char* name : kResults) QVERIFY2(edit(name)->text().isEmpty(), qPrintable(what));
        QCOMPARE(edit("eb1")->text(), kUntouched);
      } else {
        QCOMPARE(status, error ? QStringLiteral("Ждите ...") : QStringLiteral("Готов ..."));
        const int written = error ? (computed ? readOutsWritten : 0) : 15;
        for (int i = 0; i < int(std::size(kShown)); ++i) {
          const QString shown = edit(kShown[i])->text();
          if (i < written) {
            QVERIFY2(shown != kUntouched && !shown.isEmpty() && shown.size() <= 12,
                     qPrintable(what + " " + kShown[i] + " '" + shown + "'"));
          } else {
            QVERIFY2(shown == kUntouched, qPrintable(what + " " + kShown[i]));
          }
        }
      }
    }
    qInfo("%d of %d calculations ended in an error", errors, kCalculations);
    QVERIFY2(errors > kCalculations / 10, "the texts should provoke plenty of errors");
    QVERIFY2(errors < kCalculations * 9 / 10, "and plenty of calculations");

    // After all that, the defaults give the default read-outs.
    window.findChild<QRadioButton*>(QStringLiteral("rbU"))->click();
    for (const Input& input : kInputs)
      edit(input.field)->setText(QString::fromLatin1(input.defaultText));
    window.findChild<QPushButton*>(QStringLiteral("bCalc"))->click();
    for (const auto& [name, text] : test::kDefaultReadOuts)
      QCOMPARE(edit(name)->text(), QString::fromUtf8(text));
  }

 private:
  static inline QtMessageHandler previousHandler_ = nullptr;
  static unsigned short SetArithmeticModeControlWord() {
    SetArithmeticMode();
    return X87ControlWord();
  }
};

QTEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
