// The window as it opens: its own properties, controls named by their kind,
// each inside its parent and clear of its siblings, the start state a user
// meets, the contact data in their labels, and room for every caption. Where
// each control stands and what it reads is the form's own business
// (main_window.ui); these checks catch what goes wrong with it.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "contact_info.h"
#include "window_fixture.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

// The controls of the window: every label, edit field, button and group.
QList<QWidget*> Controls(const WindowFixture& f) {
  QList<QWidget*> controls;
  for (QWidget* child : f.window->findChildren<QWidget*>()) {
    if (child->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child) ||
        qobject_cast<QAbstractButton*>(child) || qobject_cast<QGroupBox*>(child))
      controls << child;
  }
  return controls;
}

// The prefix a control's name starts with, by its kind.
QString KindPrefix(QWidget* widget) {
  if (qobject_cast<QLineEdit*>(widget)) return QStringLiteral("e");
  if (qobject_cast<QRadioButton*>(widget)) return QStringLiteral("rb");
  if (qobject_cast<QGroupBox*>(widget)) return QStringLiteral("gb");
  if (auto* button = qobject_cast<QPushButton*>(widget))
    return button->icon().isNull() ? QStringLiteral("b") : QStringLiteral("bb");
  if (auto* label = qobject_cast<QLabel*>(widget))
    return label->pixmap().isNull() ? QStringLiteral("l") : QStringLiteral("Image");
  return {};
}

// Where a control actually draws: a label's caption without its trailing
// blanks, a radio button's line of text (the form stacks them a pixel closer
// than their boxes are high), any other control's whole box.
QRect InkedArea(QWidget* widget) {
  if (qobject_cast<QRadioButton*>(widget)) {
    const int line = QFontMetrics(widget->font()).height();
    const QRect box = widget->geometry();
    return QRect(box.left(), box.top() + (box.height() - line) / 2, box.width(), line);
  }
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

  // The commands and the tests find controls by name; a name says its kind.
  void everyControlIsNamedByItsKind() {
    WindowFixture f;
    QSet<QString> names;
    for (QWidget* control : Controls(f)) {
      const QString name = control->objectName();
      QVERIFY2(name.startsWith(KindPrefix(control)) && name.size() > KindPrefix(control).size(),
               qPrintable(name));
      QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" twice")));
      names.insert(name);
    }
  }

  // Every control can be seen and clicked: shown, inside its parent, and
  // drawn clear of every sibling (a trailing blank may reach under the next
  // label, as it does before the phi).
  void everyControlIsInsideItsParentAndClearOfTheOthers() {
    WindowFixture f;
    for (QWidget* control : Controls(f)) {
      const QString name = control->objectName();
      QVERIFY2(control->isVisible(), qPrintable(name));
      QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name));
      for (QWidget* sibling :
           control->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (sibling == control || !Controls(f).contains(sibling)) continue;
        QVERIFY2(!InkedArea(control).intersects(InkedArea(sibling)),
                 qPrintable(name + QLatin1String(" overlaps ") + sibling->objectName()));
      }
    }
  }

  // What a user meets at start: the coordinates, the hole width and the
  // current source are shown but closed to input; copper and the voltage
  // source are picked; Enter means "Расчет"; labels and groups take no focus.
  void startState() {
    WindowFixture f;
    const QSet<QString> disabled = {"eb1", "ex", "ey", "ez", "rbI"};
    const QSet<QString> checked = {"rbCu", "rbU"};
    for (QWidget* control : Controls(f)) {
      const QString name = control->objectName();
      QCOMPARE(control->isEnabled(), !disabled.contains(name));
      if (auto* radio = qobject_cast<QRadioButton*>(control))
        QCOMPARE(radio->isChecked(), checked.contains(name));
      if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->isDefault(), name == QLatin1String("bCalc"));
      if (qobject_cast<QLabel*>(control) || qobject_cast<QGroupBox*>(control))
        QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(name));
    }
  }

  void contactLabelsShowTheContactData() {
    WindowFixture f;
    const std::pair<const char*, QString> rows[] = {
        {"lC01", QString::fromUtf8(contact::kName)},
        {"lC02", QString::fromUtf8(contact::kCountryCity)},
        {"lC03", QStringLiteral("E-mail: ") + QString::fromUtf8(contact::kEmail)},
        {"lC04", QStringLiteral("Сайт: ") + QString::fromUtf8(contact::kWebSite)},
        {"lC05", QStringLiteral("Тел./факс: ") + QString::fromUtf8(contact::kPhoneFax)},
        {"lC06", QStringLiteral("Моб. тел.: ") + QString::fromUtf8(contact::kMobile)},
    };
    for (const auto& [label, caption] : rows) QCOMPARE(f.find<QLabel>(label)->text(), caption);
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

  void phiIsTheGreekLetter() {
    WindowFixture f;
    auto* phi = f.find<QLabel>("lFi02");
    QCOMPARE(phi->text(), QString(QChar(0x03C6)));
    QVERIFY(QFontMetrics(phi->font()).inFont(QChar(0x03C6)));
  }

  // No caption is clipped.
  void captionsFit() {
    WindowFixture f;
    for (QLabel* label : f.window->findChildren<QLabel*>()) {
      if (label->objectName() == QLatin1String("Image1")) continue;
      const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
      QVERIFY2(needed <= label->width(), qPrintable(label->objectName()));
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
