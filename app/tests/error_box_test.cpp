// The error box shows any message exactly as it stands, keeps a very long one
// on the screen with a visible cut, and is wide enough for its caption.

#include "error_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include "application_title.h"
#include "error_channel.h"
#include "error_report.h"
#include "main_window.h"
#include "message_box_catcher.h"
#include "number_text.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

QString ConvertError(const QString& entry) {
  return u'\'' + entry + QStringLiteral("' is not a valid floating point value.");
}

// A box as the error report makes it, shown without its modal loop.
std::unique_ptr<QMessageBox> ShownBox(const QString& message) {
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), QString(), QMessageBox::Ok);
  FitErrorBox(*box, message);
  box->show();
  if (!QTest::qWaitForWindowExposed(box.get())) qWarning("box not shown");
  return box;
}

}  // namespace

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetErrorReport(&ReportError);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().width(), 1280);
  }

  // Typed into a field, markup reaches the box as the characters typed.
  void markupIsShownAsTyped() {
    LoadDecimalMarkFrom(".");
    TfTolvex_V10 window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* eD = window.findChild<QLineEdit*>(QStringLiteral("eD"));
    const QString entry = QStringLiteral("<h1>0,5</h1>&amp;<br>");
    eD->setText(entry);
    MessageBoxCatcher catcher(&window);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("bCalc")), Qt::LeftButton);
    QTRY_COMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen.first().text, ConvertError(entry));
    QCOMPARE(catcher.seen.first().format, Qt::PlainText);
  }

  // Whole up to the limits, else visibly cut, always with the message's
  // start and its closing words.
  void shownText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("whole");
    const QString words = QStringLiteral("12 ").repeated(kErrorBoxTextLimit / 3);
    QTest::newRow("short") << ConvertError(QStringLiteral("abc")) << true;
    QTest::newRow("markup") << ConvertError(QStringLiteral("<b>1</b>&nbsp;")) << true;
    QTest::newRow("words up to the limit") << words.first(kErrorBoxTextLimit) << true;
    QTest::newRow("words past the limit") << ConvertError(words) << false;
    QTest::newRow("long word") << ConvertError(QString(200, u'7')) << false;
    QTest::newRow("very long word") << ConvertError(QString(100000, u'7')) << false;
    QTest::newRow("lines up to the limit")
        << QStringLiteral("1\n").repeated(kErrorBoxLineLimit - 1) + u'x' << true;
    QTest::newRow("lines past the limit")
        << ConvertError(QStringLiteral("1\n").repeated(kErrorBoxLineLimit)) << false;
  }
  void shownText() {
    QFETCH(QString, message);
    QFETCH(bool, whole);
    QMessageBox box;
    const QFontMetrics metrics = box.fontMetrics();
    const QString shown = ErrorBoxShownText(message, metrics);
    if (whole) {
      QCOMPARE(shown, message);
      return;
    }
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.size() <= kErrorBoxTextLimit);
    QCOMPARE(shown.first(3), message.first(3));
    QVERIFY(shown.endsWith(message.last(20)));
    QVERIFY(shown.count(u'\n') < kErrorBoxLineLimit);
    for (const QString& word : shown.split(QRegularExpression(QStringLiteral("\\s+"))))
      QVERIFY(metrics.horizontalAdvance(word) <= kErrorBoxLineWidth);
  }

  // Whatever the message, the box stays on the screen and every line of its
  // text is drawn in full.
  void longTextStaysOnTheScreen_data() {
    QTest::addColumn<QString>("message");
    QTest::newRow("long word") << ConvertError(QString(3000, u'7') + u'x');
    QTest::newRow("words") << ConvertError(QStringLiteral("1 ").repeated(3000));
    QTest::newRow("lines") << ConvertError(QStringLiteral("1\n").repeated(3000));
  }
  void longTextStaysOnTheScreen() {
    QFETCH(QString, message);
    const auto box = ShownBox(message);
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY(screen.contains(box->frameGeometry()));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QVERIFY(box->rect().contains(QRect(label->mapTo(box.get(), QPoint()), label->size())));
    const QFontMetrics metrics(label->font());
    for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
      QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), qPrintable(word));
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
    QVERIFY(wrapped.height() <= label->height());
    QVERIFY(box->text().endsWith(QStringLiteral("' is not a valid floating point value.")));
  }

  // The box is wider than its caption set in bold, with room for a title
  // bar's buttons.
  void captionFits() {
    const auto box = ShownBox(QStringLiteral("x."));
    QFont bold = box->font();
    bold.setBold(true);
    const int caption = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
    QVERIFY2(box->width() >= caption + 100,
             qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(caption + 100)));
    QVERIFY(box->width() <= 1280);
  }
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
