// Errors escaping a command reach the box with the application title, the
// stop icon and one OK button, and the program goes on.

#include "error_report.h"

#include <QPushButton>
#include <QTest>

#include "application_title.h"
#include "arithmetic_mode.h"
#include "error_channel.h"
#include "errors.h"
#include "main_window.h"
#include "message_box_catcher.h"
#include "number_text.h"
#include "outcome.h"

using namespace tolvex;
using namespace tolvex::test;

#if defined(__x86_64__) || defined(__i386__)
namespace {
unsigned short X87StatusWord() {
  unsigned short status = 0;
  asm volatile("fnstsw %0" : "=m"(status));
  return status;
}
}  // namespace
#endif

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetArithmeticMode();
    SetErrorReport(&ReportError);
  }

  void init() {
    LoadDecimalMarkFrom(".");
    window_ = std::make_unique<TfTolvex_V10>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::newRow("digit") << "code 7"
                           << "code 7.";
    QTest::newRow("quote") << "'abc' is not"
                           << "'abc' is not.";
    QTest::newRow("slash, just above the stop") << "a/"
                                                << "a/.";
    QTest::newRow("full stop") << "done."
                               << "done.";
    QTest::newRow("blank") << "ends "
                           << "ends ";
    QTest::newRow("exclamation") << "ends!"
                                 << "ends!";
    QTest::newRow("bracket") << "(ends)"
                             << "(ends)";
    QTest::newRow("comma") << "ends,"
                           << "ends,";
    QTest::newRow("hyphen, just below the stop") << "ends-"
                                                 << "ends-";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("Cyrillic") << "Введите"
                              << "Введите.";
  }
  void fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), text);
  }

  void conversionErrorIsShownAndTheWindowGoesOn() {
    edit("eD")->setText(QStringLiteral("abc"));
    MessageBoxCatcher catcher(window_.get());
    QTest::mouseClick(button("bCalc"), Qt::LeftButton);
    QTRY_COMPARE(catcher.seen.size(), 1);
    const SeenBox& box = catcher.seen.first();
    QCOMPARE(box.caption, QString::fromUtf8(kApplicationTitle));
    QCOMPARE(box.text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(box.parentWasDisabled);

    // Focus is back where it was and the window takes input again.
    QTRY_VERIFY(window_->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), button("bCalc"));
    edit("eD")->setText(QStringLiteral("0.001"));
    QTest::mouseClick(button("bCalc"), Qt::LeftButton);
    QCOMPARE(edit("eN")->text(), QStringLiteral("229.2"));
    QCOMPARE(catcher.seen.size(), 1);
  }

  void blankFieldNamesAnEmptyText() {
    edit("eD")->setText(QStringLiteral("   "));
    MessageBoxCatcher catcher;
    QTest::mouseClick(button("bCalc"), Qt::LeftButton);
    QTRY_COMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen.first().text, QStringLiteral("'' is not a valid floating point value."));
  }

  void arithmeticFaultResetsTheFloatingPointUnit() {
    edit("eD")->setText(QStringLiteral("1E-1300"));
    MessageBoxCatcher catcher;
    edit("eD")->setFocus();
    QTest::keyClick(edit("eD"), Qt::Key_Return);
    QTRY_COMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen.first().text, QStringLiteral("Floating point division by zero."));
#if defined(__x86_64__) || defined(__i386__)
    // The x87 flags the computation raised are cleared (the box's own
    // double arithmetic runs on SSE and may set its inexact flag there).
    QCOMPARE(X87StatusWord() & 0x3F, 0);
    QCOMPARE(X87ControlWord() & 0x0F00, 0x0300);
#endif
    QCOMPARE(edit("eReady")->text(), QStringLiteral("Ждите ..."));
    QTRY_COMPARE(QApplication::focusWidget(), edit("eD"));

    // The next command computes in the same mode as ever.
    edit("eD")->setText(QStringLiteral("0.001"));
    QTest::keyClick(edit("eD"), Qt::Key_Return);
    QCOMPARE(edit("eB0")->text(), QStringLiteral("1.33E-0005"));
    QCOMPARE(edit("eReady")->text(), QStringLiteral("Готов ..."));
  }

  void everyErrorIsReportedOnce() {
    MessageBoxCatcher catcher;
    const char* const texts[] = {"x", "1E-1300", "y", "1E-1300"};
    for (const char* t : texts) {
      edit("eD")->setText(QString::fromLatin1(t));
      QTest::mouseClick(button("bCalc"), Qt::LeftButton);
    }
    QTRY_COMPARE(catcher.seen.size(), 4);
    QCOMPARE(catcher.seen[0].text, QStringLiteral("'x' is not a valid floating point value."));
    QCOMPARE(catcher.seen[1].text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(catcher.seen[2].text, QStringLiteral("'y' is not a valid floating point value."));
    QCOMPARE(catcher.seen[3].text, QStringLiteral("Floating point division by zero."));
  }

  // Any handler run through the channel reports the same way.
  void anyHandlerReportsThroughTheBox() {
    MessageBoxCatcher catcher;
    RunReportingErrors([] { throw EOverflow(); });
    QTRY_COMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen.first().text, QStringLiteral("Floating point overflow."));
  }

 private:
  QLineEdit* edit(const char* name) { return window_->findChild<QLineEdit*>(QLatin1String(name)); }
  QPushButton* button(const char* name) {
    return window_->findChild<QPushButton*>(QLatin1String(name));
  }

  std::unique_ptr<TfTolvex_V10> window_;
};

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
