// The window as it opens: every control where the layout puts it, with its
// caption or default text, state, tab order, and room for its caption.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "window_fixture.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

enum Kind { Label, Edit, Radio, Group, Button, Picture };

struct Control {
  const char* name;
  Kind kind;
  const char* parent;  // nullptr: directly in the window
  int x, y, w, h;      // w < 0: a label that sizes itself to its caption
  const char* text;    // caption, title or default text; nullptr: not fixed here
  bool enabled = true;
  bool checked = false;
};

// clang-format off
const Control kControls[] = {
    {"Image1", Picture, nullptr, 16, 16, 241, 177, nullptr},
    {"gbProgramName", Group, nullptr, 264, 8, 377, 113, "Программа Tolvexium (Tolvex) V1.0:"},
    {"lP01", Label, "gbProgramName", 8, 16, -1, 13, "Расчет параметров и магнитного поля прямоугольной катушки:"},
    {"lP02", Label, "gbProgramName", 8, 32, -1, 13, "число витков, активное сопротивление, потребляемый ток или "},
    {"lP03", Label, "gbProgramName", 8, 48, -1, 13, "приложенное напряжение, плотность тока, рассеиваемая мощность,"},
    {"lP04", Label, "gbProgramName", 8, 64, -1, 13, "магнитная индукция в заданной точке, коэффициент преобразования"},
    {"lP05", Label, "gbProgramName", 8, 80, -1, 13, "по току, масса провода. Расчет магнитной индукции производится"},
    {"lP06", Label, "gbProgramName", 8, 96, -1, 13, "в приближении тонкого витка."},
    {"gbContact", Group, nullptr, 648, 8, 193, 113, "Контактная информация:"},
    {"lC01", Label, "gbContact", 8, 16, -1, 13, nullptr},
    {"lC02", Label, "gbContact", 8, 32, -1, 13, nullptr},
    {"lC03", Label, "gbContact", 8, 48, -1, 13, nullptr},
    {"lC04", Label, "gbContact", 8, 64, -1, 13, nullptr},
    {"lC05", Label, "gbContact", 8, 80, -1, 13, nullptr},
    {"lC06", Label, "gbContact", 8, 96, -1, 13, nullptr},
    {"gbRoe", Group, nullptr, 264, 128, 209, 65, "Удельное сопротивление Roe, Ом*м:"},
    {"lRoeCu", Label, "gbRoe", 8, 16, -1, 13, "Медь (Cu) 1.67E-8"},
    {"lRoeAl", Label, "gbRoe", 8, 32, -1, 13, "Алюминий (Al) 2.69E-8"},
    {"lRoeFe", Label, "gbRoe", 8, 48, -1, 13, "Железо (Fe) 9.71E-8"},
    {"gbRo", Group, nullptr, 480, 128, 161, 65, "Плотность Ro, кг/куб. м:"},
    {"lRoCu", Label, "gbRo", 8, 16, -1, 13, "Медь (Cu) 8700"},
    {"lRoAl", Label, "gbRo", 8, 32, -1, 13, "Алюминий (Al) 2300"},
    {"lRoFe", Label, "gbRo", 8, 48, -1, 13, "Железо (Fe) 8300"},
    {"gbLambda", Group, nullptr, 648, 128, 193, 65, "Фактор упаковки Lambda:"},
    {"lLambda01", Label, "gbLambda", 8, 16, -1, 13, "Намотка внавал 0.5 ... 0.6"},
    {"lLambda02", Label, "gbLambda", 8, 32, -1, 13, "Намотка виток к витку 0.6 ... 0.7"},
    {"lLambda03", Label, "gbLambda", 8, 48, -1, 13, "Намотка шиной 0.7 ... 0.8"},
    {"gbCoil", Group, nullptr, 16, 200, 393, 329, "Параметры катушки:"},
    {"ea1", Edit, "gbCoil", 8, 16, 81, 21, "0.99"},
    {"la1", Label, "gbCoil", 96, 24, -1, 13, "Длина отверстия a1, м"},
    {"ea2", Edit, "gbCoil", 8, 40, 81, 21, "1.01"},
    {"la2", Label, "gbCoil", 96, 48, -1, 13, "Длина катушки a2, м"},
    {"eb1", Edit, "gbCoil", 8, 64, 81, 21, "0.99", false},
    {"lb1", Label, "gbCoil", 96, 72, -1, 13, "Ширина отверстия b1, м"},
    {"eb2", Edit, "gbCoil", 8, 88, 81, 21, "1.01"},
    {"lb2", Label, "gbCoil", 96, 96, -1, 13, "Ширина катушки b2, м"},
    {"eH", Edit, "gbCoil", 8, 112, 81, 21, "0.03"},
    {"lH", Label, "gbCoil", 96, 120, -1, 13, "Высота катушки H, м"},
    {"eD", Edit, "gbCoil", 8, 136, 81, 21, "0.001"},
    {"lD", Label, "gbCoil", 96, 144, -1, 13, "Диаметр провода D, м"},
    {"eLambda", Edit, "gbCoil", 8, 160, 81, 21, "0.6"},
    {"lLambda", Label, "gbCoil", 96, 168, -1, 13, "Фактор упаковки Lambda (< 1)"},
    {"gbMaterial", Group, "gbCoil", 8, 192, 121, 73, "Материал провода:"},
    {"rbCu", Radio, "gbMaterial", 8, 16, 97, 17, "Медь (Cu)", true, true},
    {"rbAl", Radio, "gbMaterial", 8, 32, 97, 17, "Алюминий (Al)", true, false},
    {"rbFe", Radio, "gbMaterial", 8, 48, 97, 17, "Железо (Fe)", true, false},
    {"lCoil01", Label, "gbCoil", 136, 208, -1, 13, "Выберите материал обмоточного"},
    {"lCoil02", Label, "gbCoil", 136, 224, -1, 13, "провода или задайте его свойства"},
    {"eRoe", Edit, "gbCoil", 8, 272, 81, 21, "1.67E-8"},
    {"lRoe", Label, "gbCoil", 96, 280, -1, 13, "Удельное сопротивление провода Roe, Ом*м"},
    {"eRo", Edit, "gbCoil", 8, 296, 81, 21, "8700"},
    {"lRo", Label, "gbCoil", 96, 304, -1, 13, "Плотность материала провода Ro, кг/куб. м"},
    {"gbProcess", Group, nullptr, 424, 200, 417, 361, "Расчетные значения:"},
    {"eN", Edit, "gbProcess", 8, 16, 81, 21, ""},
    {"lNT", Label, "gbProcess", 96, 24, -1, 13, "Число витков N"},
    {"eR", Edit, "gbProcess", 8, 40, 81, 21, ""},
    {"lR", Label, "gbProcess", 96, 48, -1, 13, "Активное сопротивление R, Ом"},
    {"eSource2", Edit, "gbProcess", 8, 64, 81, 21, ""},
    {"lSource2", Label, "gbProcess", 96, 72, -1, 13, "Ток I, А"},
    {"ej", Edit, "gbProcess", 8, 88, 81, 21, ""},
    {"lj", Label, "gbProcess", 96, 96, -1, 13, "Плотность тока в обмотке j, А/кв. мм"},
    {"ejcond", Edit, "gbProcess", 8, 112, 81, 21, ""},
    {"ljcond", Label, "gbProcess", 96, 120, -1, 13, "Плотность тока в проводе, А/кв. мм"},
    {"eP", Edit, "gbProcess", 8, 136, 81, 21, ""},
    {"lP", Label, "gbProcess", 96, 144, -1, 13, "Рассеиваемая мощность P, Вт"},
    {"eB0", Edit, "gbProcess", 8, 160, 81, 21, ""},
    {"lB0", Label, "gbProcess", 96, 168, -1, 13, "Магнитная индукция в центре B0, Тл"},
    {"eK0", Edit, "gbProcess", 8, 184, 81, 21, ""},
    {"lK0", Label, "gbProcess", 96, 192, -1, 13, "Коэффициент преобразования в центре K0 = B0/I, Тл/А"},
    {"eBx", Edit, "gbProcess", 8, 208, 81, 21, ""},
    {"lBx", Label, "gbProcess", 96, 216, -1, 13, "x-компонента магнитной индукции Bx(x,y,z), Тл"},
    {"eBy", Edit, "gbProcess", 8, 232, 81, 21, ""},
    {"lBy", Label, "gbProcess", 96, 240, -1, 13, "y-компонента магнитной индукции By(x,y,z), Тл"},
    {"eBz", Edit, "gbProcess", 8, 256, 81, 21, ""},
    {"lBz", Label, "gbProcess", 96, 264, -1, 13, "z-компонента магнитной индукции Bz(x,y,z), Тл"},
    {"eBmod", Edit, "gbProcess", 8, 280, 81, 21, ""},
    {"lB", Label, "gbProcess", 96, 288, -1, 13, "Модуль магнитной индукции B(x,y,z), Тл"},
    {"eFi0", Edit, "gbProcess", 8, 304, 81, 21, ""},
    {"lFi01", Label, "gbProcess", 96, 312, -1, 13, "Угол магнитной индукции с осью Z "},
    {"lFi02", Label, "gbProcess", 280, 312, 9, 17, "φ"},
    {"lFi03", Label, "gbProcess", 288, 312, -1, 13, "(x,y,z), градусов"},
    {"em", Edit, "gbProcess", 8, 328, 81, 21, ""},
    {"lm", Label, "gbProcess", 96, 336, -1, 13, "Общая масса провода m, кг"},
    {"gbSource", Group, nullptr, 16, 536, 393, 73, "Параметры источника питания:"},
    {"rbU", Radio, "gbSource", 8, 16, 137, 17, "Источник напряжения", true, true},
    {"rbI", Radio, "gbSource", 168, 16, 113, 17, "Источник тока", false, false},
    {"eSource1", Edit, "gbSource", 8, 40, 81, 21, "1"},
    {"lSource1", Label, "gbSource", 96, 48, -1, 13, "Напряжение U, В"},
    {"eReady", Edit, nullptr, 424, 576, 417, 21, "Готов ..."},
    {"gbXYZ", Group, nullptr, 16, 616, 393, 113, "Координаты точки расчета магнитной индукции"},
    {"lXYZ01", Label, "gbXYZ", 8, 16, -1, 13, "относительно центра катушки:"},
    {"ex", Edit, "gbXYZ", 8, 32, 81, 21, "0", false},
    {"lX", Label, "gbXYZ", 96, 40, -1, 13, "Координата x, м"},
    {"ey", Edit, "gbXYZ", 8, 56, 81, 21, "0", false},
    {"lY", Label, "gbXYZ", 96, 64, -1, 13, "Координата y, м"},
    {"ez", Edit, "gbXYZ", 8, 80, 81, 21, "0", false},
    {"lZ", Label, "gbXYZ", 96, 88, -1, 13, "Координата z, м"},
    {"bCalc", Button, nullptr, 440, 640, 75, 25, "Расчет"},
    {"bClear", Button, nullptr, 592, 640, 75, 25, "Очистить"},
    {"bbExit", Button, nullptr, 752, 640, 75, 25, "Выход"},
};
// clang-format on

// Every edit field and the label that names it to a screen reader.
const std::pair<const char*, const char*> kBuddies[] = {
    {"la1", "ea1"},         {"la2", "ea2"},
    {"lb1", "eb1"},         {"lb2", "eb2"},
    {"lH", "eH"},           {"lD", "eD"},
    {"lLambda", "eLambda"}, {"lRoe", "eRoe"},
    {"lRo", "eRo"},         {"lSource1", "eSource1"},
    {"lX", "ex"},           {"lY", "ey"},
    {"lZ", "ez"},           {"lNT", "eN"},
    {"lR", "eR"},           {"lSource2", "eSource2"},
    {"lj", "ej"},           {"ljcond", "ejcond"},
    {"lP", "eP"},           {"lB0", "eB0"},
    {"lK0", "eK0"},         {"lBx", "eBx"},
    {"lBy", "eBy"},         {"lBz", "eBz"},
    {"lB", "eBmod"},        {"lFi01", "eFi0"},
    {"lm", "em"},
};

QString CaptionOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

// Where a control actually draws: a label's caption without its trailing
// blanks, any other control's whole box.
QRect InkedArea(QWidget* widget) {
  auto* label = qobject_cast<QLabel*>(widget);
  if (!label || label->text().isEmpty()) return widget->geometry();
  const int ink = QFontMetrics(label->font()).horizontalAdvance(label->text().trimmed());
  return QRect(label->pos(), QSize(ink, label->height()));
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void windowProperties() {
    WindowFixture f;
    QCOMPARE(f.window->objectName(), QStringLiteral("fTolvex_V10"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tolvexium V1.0"));
    QCOMPARE(f.window->size(), QSize(857, 738));
    QCOMPARE(f.window->minimumSize(), QSize(857, 738));
    QCOMPARE(f.window->maximumSize(), QSize(857, 738));
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(!f.window->windowIcon().isNull());
    QCOMPARE(f.window->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(f.window->font().pixelSize(), 11);
  }

  void startState_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kControls)); ++i) QTest::newRow(kControls[i].name) << i;
  }

  void startState() {
    QFETCH(int, index);
    const Control& c = kControls[index];
    WindowFixture f;
    QWidget* widget = f.find(c.name);
    QCOMPARE(widget->parentWidget()->objectName(),
             QString::fromLatin1(c.parent ? c.parent : "fTolvex_V10"));
    QCOMPARE(widget->pos(), QPoint(c.x, c.y));
    QCOMPARE(widget->height(), c.h);
    if (c.w >= 0) QCOMPARE(widget->width(), c.w);
    if (c.text) QCOMPARE(CaptionOf(widget), QString::fromUtf8(c.text));
    QCOMPARE(widget->isEnabled(), c.enabled);
    switch (c.kind) {
      case Label:
        QVERIFY(qobject_cast<QLabel*>(widget));
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        break;
      case Picture:
        QVERIFY(!qobject_cast<QLabel*>(widget)->pixmap().isNull());
        break;
      case Edit:
        QVERIFY(qobject_cast<QLineEdit*>(widget));
        QVERIFY(!qobject_cast<QLineEdit*>(widget)->isReadOnly());
        break;
      case Radio:
        QCOMPARE(qobject_cast<QRadioButton*>(widget)->isChecked(), c.checked);
        break;
      case Group:
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        break;
      case Button:
        QCOMPARE(qobject_cast<QPushButton*>(widget)->isDefault(), QByteArray(c.name) == "bCalc");
        break;
    }
  }

  // Nothing is in the window that the table does not know.
  void everyControlIsListed() {
    WindowFixture f;
    QSet<QString> listed;
    for (const Control& c : kControls) listed.insert(QString::fromLatin1(c.name));
    for (QWidget* child : f.window->findChildren<QWidget*>()) {
      if (child->objectName().startsWith(QLatin1String("qt_"))) continue;
      if (!qobject_cast<QLabel*>(child) && !qobject_cast<QLineEdit*>(child) &&
          !qobject_cast<QAbstractButton*>(child) && !qobject_cast<QGroupBox*>(child))
        continue;
      QVERIFY2(listed.contains(child->objectName()), qPrintable(child->objectName()));
    }
  }

  void picture() {
    WindowFixture f;
    const QPixmap pixmap = f.find<QLabel>("Image1")->pixmap();
    QCOMPARE(pixmap.size(), QSize(237, 173));
    QCOMPARE(pixmap.depth(), 32);  // as the screen holds it; the file is 24-bit
    QVERIFY(f.find<QLabel>("Image1")->alignment() & Qt::AlignTop);
    QVERIFY(f.find<QLabel>("Image1")->alignment() & Qt::AlignLeft);
    QVERIFY(!f.find<QLabel>("Image1")->hasScaledContents());
  }

  void captionColours() {
    WindowFixture f;
    QCOMPARE(f.find("gbProgramName")->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    QCOMPARE(f.find("gbContact")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    for (const char* name : {"lP01", "lP06", "lC01", "lC06"})
      QCOMPARE(f.find(name)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  }

  void buddiesNameTheFields() {
    WindowFixture f;
    for (const auto& [label, field] : kBuddies)
      QCOMPARE(f.find<QLabel>(label)->buddy(), f.find(field));
  }

  void phiIsTheGreekLetter() {
    WindowFixture f;
    auto* phi = f.find<QLabel>("lFi02");
    QCOMPARE(phi->text(), QString(QChar(0x03C6)));
    QVERIFY(QFontMetrics(phi->font()).inFont(QChar(0x03C6)));
  }

  // No caption is clipped and none runs into another control.
  void captionsFit() {
    WindowFixture f;
    for (QLabel* label : f.window->findChildren<QLabel*>()) {
      if (label->objectName() == QLatin1String("Image1")) continue;
      const QString name = label->objectName();
      const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
      QVERIFY2(needed <= label->width(), qPrintable(name));
      QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(name));
      // The visible ink must stay clear of every sibling's (a trailing blank
      // may reach under the next label, as it does before the phi).
      for (QWidget* sibling :
           label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (sibling == label) continue;
        QVERIFY2(!InkedArea(label).intersects(InkedArea(sibling)),
                 qPrintable(name + QLatin1String(" overlaps ") + sibling->objectName()));
      }
    }
    for (QGroupBox* group : f.window->findChildren<QGroupBox*>()) {
      const int needed = QFontMetrics(group->font()).horizontalAdvance(group->title());
      QVERIFY2(needed + 16 <= group->width(), qPrintable(group->objectName()));
    }
    for (QRadioButton* radio : f.window->findChildren<QRadioButton*>()) {
      const QStyle* style = radio->style();
      const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                         QFontMetrics(radio->font()).horizontalAdvance(radio->text());
      QVERIFY2(needed <= radio->width(),
               qPrintable(radio->objectName() + QStringLiteral(" needs %1").arg(needed)));
    }
    for (QPushButton* button : f.window->findChildren<QPushButton*>()) {
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) + icon;
      QVERIFY2(needed + 8 <= button->width(), qPrintable(button->objectName()));
    }
  }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
