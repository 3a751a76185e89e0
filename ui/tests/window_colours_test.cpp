// The window keeps its own light colours under a dark desktop theme, and the
// texts a user must read stay readable there: the purple and maroon captions,
// and the computed hole width in the disabled b1 field. Measured on the
// window as drawn, with the contrast ratio of WCAG 2.

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <memory>

#include "main_window.h"
#include "number_text.h"

using namespace tolvex;

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb rgb) {
  return 0.2126 * Linear(qRed(rgb)) + 0.7152 * Linear(qGreen(rgb)) + 0.0722 * Linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of text within `area`: its most common colour is taken as the
// background, and the colour farthest from it as the text's.
double TextContrast(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000];
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    best = std::max(best, Contrast(it.key(), background));
  return best;
}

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

QRect InsideOf(const TfTolvex_V10& window, const char* name) {
  auto* field = window.findChild<QWidget*>(QLatin1String(name));
  return QRect(field->mapTo(&window, QPoint(0, 0)), field->size()).adjusted(3, 3, -3, -3);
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

  void textsReadableUnderADarkTheme_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("gbProgramName") << "gbProgramName";
    QTest::newRow("gbContact") << "gbContact";
    QTest::newRow("eb1") << "eb1";
    QTest::newRow("ea1") << "ea1";
  }
  void textsReadableUnderADarkTheme() {
    QFETCH(QString, what);
    QApplication::setPalette(DarkPalette());
    TfTolvex_V10 window;
    const QImage image = Drawn(window);
    const QByteArray name = what.toLatin1();
    const bool group = name.startsWith("gb");
    if (!group) QVERIFY(!window.findChild<QLineEdit*>(what)->text().isEmpty());
    const double contrast = TextContrast(
        image, group ? CaptionArea(window, name.constData()) : InsideOf(window, name.constData()));
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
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
