// The window on a desktop whose regional settings write numbers with ",":
// run with LC_ALL set to such a locale. Every number the program offers
// (start texts, material and packing-factor presets) is accepted by
// "Расчет", and the figures are those of a "." desktop with "," in place
// of ".".

#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "decimal_mark_locale.h"
#include "default_readouts.h"
#include "error_channel.h"
#include "main_window.h"
#include "number_text.h"

using namespace tolvex;

namespace {

using Texts = QMap<QString, QString>;

// A fresh window under the given separator; `control` (if any) is clicked
// as a user would, then Enter is pressed in a field. Returns every field's
// text; errors are collected instead of shown.
Texts RunWindow(bool regionalMark, const char* control, QStringList& errors) {
  if (regionalMark)
    LoadDecimalMark();
  else
    LoadDecimalMarkFrom(".");
  auto window = std::make_unique<TfTolvex_V10>();
  window->show();
  QApplication::setActiveWindow(window.get());
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("window did not become active");
  const ErrorReport previous =
      SetErrorReport([&errors](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
  if (control) {
    QWidget* widget = window->findChild<QWidget*>(QLatin1String(control));
    if (!widget) qFatal("no control %s", control);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 5));
  }
  auto* field = window->findChild<QLineEdit*>(QStringLiteral("ea1"));
  field->setFocus(Qt::TabFocusReason);
  QTest::keyClick(field, Qt::Key_Return);
  SetErrorReport(previous);
  Texts texts;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) texts[e->objectName()] = e->text();
  return texts;
}

Texts WithComma(Texts texts) {
  for (QString& text : texts) text.replace(u'.', u',');
  return texts;
}

}  // namespace

class CommaLocaleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    LoadDecimalMark();
    QCOMPARE(DecimalMark(), ',');
  }

  void untouchedWindowComputes() {
    QStringList errors;
    const Texts texts = RunWindow(true, nullptr, errors);
    QCOMPARE(errors, QStringList());
    for (const test::Expected& e : test::kDefaultReadOuts) {
      QString expected = QString::fromUtf8(e.text);
      if (QLatin1String(e.field) != QLatin1String("eReady")) expected.replace(u'.', u',');
      QCOMPARE(texts[QLatin1String(e.field)], expected);
    }
  }

  // Status texts end in "..."; they are no numbers and keep their points.
  void everyPresetComputesAsUnderThePoint_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : {"rbCu", "rbAl", "rbFe", "lRoeCu", "lRoeAl", "lRoeFe", "lRoCu",
                                "lRoAl", "lRoFe", "lLambda01", "lLambda02", "lLambda03"})
      QTest::newRow(control) << control;
  }
  void everyPresetComputesAsUnderThePoint() {
    QFETCH(QString, control);
    QStringList errors;
    const Texts comma = RunWindow(true, qPrintable(control), errors);
    QCOMPARE(errors, QStringList());
    Texts point = RunWindow(false, qPrintable(control), errors);
    QCOMPARE(errors, QStringList());
    const QString status = point.take(QStringLiteral("eReady"));
    QCOMPARE(status, QStringLiteral("Готов ..."));
    Texts expected = WithComma(point);
    expected[QStringLiteral("eReady")] = status;
    QCOMPARE(comma, expected);
  }
};

QTEST_MAIN(CommaLocaleWindowTest)
#include "comma_locale_window_test.moc"
