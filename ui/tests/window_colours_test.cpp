// The window keeps its own light colours under a dark desktop theme, and the
// texts a user must read stay readable there: the purple and maroon captions,
// and the computed hole width in the disabled b1 field. The other disabled
// controls are greyed, yet still readable. Measured on the window as drawn,
// with the contrast ratio of WCAG 2.

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "contrast.h"
#include "main_window.h"
#include "number_text.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

QPalette DarkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  return dark;
}

QImage Drawn(TfTolvex_V10& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qWarning("window not shown");
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A group box's caption line, where its title is drawn.
QRect CaptionArea(const TfTolvex_V10& window, const char* name) {
  auto* group = window.findChild<QGroupBox*>(QLatin1String(name));
  const int width = group->fontMetrics().horizontalAdvance(group->title());
  return QRect(group->mapTo(&window, QPoint(0, 0)),
               QSize(width + 12, group->fontMetrics().height()));
}

// Inside a field's frame, or a radio button's caption beside its mark.
QRect InsideOf(const TfTolvex_V10& window, const char* name) {
  auto* control = window.findChild<QWidget*>(QLatin1String(name));
  if (auto* button = qobject_cast<QRadioButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect caption =
        button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    return caption.translated(button->mapTo(&window, QPoint(0, 0)));
  }
  return QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).adjusted(3, 3, -3, -3);
}

double ContrastOf(const TfTolvex_V10& window, const QImage& image, const QString& what) {
  const QByteArray name = what.toLatin1();
  return TextContrast(image, name.startsWith("gb") ? CaptionArea(window, name.constData())
                                                   : InsideOf(window, name.constData()));
}

}  // namespace

class WindowColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    LoadDecimalMarkFrom(".");
    desktop_ = QApplication::palette();
  }
  void cleanup() { QApplication::setPalette(desktop_); }

  void sameWindowUnderADarkTheme() {
    TfTolvex_V10 light;
    const QImage lightImage = Drawn(light);
    QApplication::setPalette(DarkPalette());
    TfTolvex_V10 dark;
    QCOMPARE(Drawn(dark), lightImage);
  }

  // At least 4.5:1 for text the user reads, at least 3:1 for a control that
  // is greyed because it is disabled; greyed plainly, at most a third of the
  // contrast of text in an enabled field.
  void textsReadableUnderADarkTheme_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<double>("least");
    QTest::addColumn<bool>("greyed");
    QTest::newRow("gbProgramName") << "gbProgramName" << 4.5 << false;
    QTest::newRow("gbContact") << "gbContact" << 4.5 << false;
    QTest::newRow("eb1") << "eb1" << 4.5 << true;
    QTest::newRow("ea1") << "ea1" << 4.5 << false;
    for (const char* disabled : {"ex", "ey", "ez", "rbI"})
      QTest::newRow(disabled) << disabled << 3.0 << true;
  }
  void textsReadableUnderADarkTheme() {
    QFETCH(QString, what);
    QFETCH(double, least);
    QFETCH(bool, greyed);
    QApplication::setPalette(DarkPalette());
    TfTolvex_V10 window;
    const QImage image = Drawn(window);
    auto* control = window.findChild<QWidget*>(what);
    QCOMPARE(control->isEnabled(), !greyed);
    if (auto* field = qobject_cast<QLineEdit*>(control)) QVERIFY(!field->text().isEmpty());
    const double contrast = ContrastOf(window, image, what);
    QVERIFY2(contrast >= least, qPrintable(QString::number(contrast)));
    if (greyed) {
      const double enabled = ContrastOf(window, image, QStringLiteral("ea1"));
      QVERIFY2(contrast <= enabled / 3,
               qPrintable(QStringLiteral("%1 against %2 enabled").arg(contrast).arg(enabled)));
    }
  }

  // A disabled field is filled with the face colour, not the white of a
  // field that takes typing, so that it looks disabled whatever its text,
  // under the desktop's own theme and under a dark one.
  void disabledFieldsLookDisabled_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("darkDesktop");
    for (const char* field : {"eb1", "ex", "ey", "ez"}) {
      QTest::addRow("%s", field) << field << false;
      QTest::addRow("%s, dark desktop", field) << field << true;
    }
  }
  void disabledFieldsLookDisabled() {
    QFETCH(QString, field);
    QFETCH(bool, darkDesktop);
    if (darkDesktop) QApplication::setPalette(DarkPalette());
    TfTolvex_V10 window;
    const QImage image = Drawn(window);
    QVERIFY(!window.findChild<QLineEdit*>(field)->isEnabled());
    QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("ea1"))->isEnabled());
    const QRgb disabled = Background(image, InsideOf(window, qPrintable(field)));
    const QRgb enabled = Background(image, InsideOf(window, "ea1"));
    const QRgb face = Background(image, QRect(0, 0, 6, 6));
    QCOMPARE(QColor(disabled).name(), QColor(face).name());
    QVERIFY2(Contrast(disabled, enabled) > 1.1,
             qPrintable(QColor(disabled).name() + u' ' + QColor(enabled).name()));
  }

  // The hole width is read out, yet no one types into it.
  void b1StaysDisabled() {
    TfTolvex_V10 window;
    QVERIFY(!window.findChild<QLineEdit*>(QStringLiteral("eb1"))->isEnabled());
  }

 private:
  QPalette desktop_;
};

QTEST_MAIN(WindowColoursTest)
#include "window_colours_test.moc"
