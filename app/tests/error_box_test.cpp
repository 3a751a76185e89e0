// The error box shows any message exactly as it stands, keeps a very long one
// on the screen with a visible cut, and is wide enough for its caption.

#include "error_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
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

  void shownText_data() {
    QTest::addColumn<int>("length");
    for (int length : {1, int(kErrorBoxTextLimit) - 1, int(kErrorBoxTextLimit),
                       int(kErrorBoxTextLimit) + 1, 100000})
      QTest::newRow(qPrintable(QString::number(length))) << length;
  }
  void shownText() {
    QFETCH(int, length);
    QString message;
    for (int i = 0; i < length; ++i) message += QChar(u'0' + i % 10);
    const QString shown = ErrorBoxShownText(message);
    if (length <= kErrorBoxTextLimit) {
      QCOMPARE(shown, message);
      return;
    }
    QCOMPARE(shown.size(), kErrorBoxTextLimit);
    const qsizetype cut = shown.indexOf(QChar(0x2026));
    QVERIFY(cut > 0);
    QVERIFY(message.startsWith(shown.first(cut)));
    QVERIFY(message.endsWith(shown.mid(cut + 1)));
    QVERIFY(shown.size() - cut - 1 > 0);
  }

  // Whole or cut, the longest text stays on the screen, every line of it.
  void longTextStaysOnTheScreen_data() {
    QTest::addColumn<QString>("message");
    QTest::newRow("longest whole") << ConvertError(QString(kErrorBoxTextLimit - 40, u'9'));
    QTest::newRow("cut") << ConvertError(QString(20000, u'9'));
    QTest::newRow("words") << ConvertError(QStringLiteral("1 ").repeated(3000));
  }
  void longTextStaysOnTheScreen() {
    QFETCH(QString, message);
    const auto box = ShownBox(message);
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY(screen.contains(box->frameGeometry()));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QVERIFY(box->rect().contains(QRect(label->mapTo(box.get(), QPoint()), label->size())));
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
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
