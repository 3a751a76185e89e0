// Taking numbers out of the window: a double-click selects a field's whole
// number, and Ctrl+Shift+C or the read-outs' context menus copy every input
// and result with its caption.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <memory>

#include "default_readouts.h"
#include "window_fixture.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

const char* const kReadOuts[] = {"eN",  "eR",  "eSource2", "ej",  "ejcond", "eP",   "eB0",
                                 "eK0", "eBx", "eBy",      "eBz", "eBmod",  "eFi0", "em"};

const char* ResultOf(const char* field) {
  for (const Expected& e : kDefaultReadOuts)
    if (qstrcmp(e.field, field) == 0) return e.text;
  qFatal("no read-out %s", field);
}

// The window's captions and what the untouched window shows after "Расчет",
// in the order of the fields.
QString DefaultValues() {
  const std::pair<const char*, const char*> inputs[] = {
      {"Длина отверстия a1, м", "0.99"},
      {"Длина катушки a2, м", "1.01"},
      {"Ширина отверстия b1, м", ResultOf("eb1")},
      {"Ширина катушки b2, м", "1.01"},
      {"Высота катушки H, м", "0.03"},
      {"Диаметр провода D, м", "0.001"},
      {"Фактор упаковки Lambda (< 1)", "0.6"},
      {"Удельное сопротивление провода Roe, Ом*м", "1.67E-8"},
      {"Плотность материала провода Ro, кг/куб. м", "8700"},
      {"Напряжение U, В", "1"},
      {"Координата x, м", "0"},
      {"Координата y, м", "0"},
      {"Координата z, м", "0"},
  };
  const std::pair<const char*, const char*> results[] = {
      {"Число витков N", "eN"},
      {"Активное сопротивление R, Ом", "eR"},
      {"Ток I, А", "eSource2"},
      {"Плотность тока в обмотке j, А/кв. мм", "ej"},
      {"Плотность тока в проводе, А/кв. мм", "ejcond"},
      {"Рассеиваемая мощность P, Вт", "eP"},
      {"Магнитная индукция в центре B0, Тл", "eB0"},
      {"Коэффициент преобразования в центре K0 = B0/I, Тл/А", "eK0"},
      {"x-компонента магнитной индукции Bx(x,y,z), Тл", "eBx"},
      {"y-компонента магнитной индукции By(x,y,z), Тл", "eBy"},
      {"z-компонента магнитной индукции Bz(x,y,z), Тл", "eBz"},
      {"Модуль магнитной индукции B(x,y,z), Тл", "eBmod"},
      {"Угол магнитной индукции с осью Z φ(x,y,z), градусов", "eFi0"},
      {"Общая масса провода m, кг", "em"},
  };
  QString text;
  for (const auto& [caption, value] : inputs)
    text += QString::fromUtf8(caption) + u'\t' + QString::fromUtf8(value) + u'\n';
  for (const auto& [caption, field] : results)
    text += QString::fromUtf8(caption) + u'\t' + QString::fromUtf8(ResultOf(field)) + u'\n';
  return text;
}

void Calculate(WindowFixture& f) { QTest::mouseClick(f.find("bCalc"), Qt::LeftButton); }

}  // namespace

class WindowCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QGuiApplication::clipboard()->clear(); }

  // Wherever it lands, a double-click takes the whole number.
  void doubleClickSelectsTheWholeText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("x");
    QTest::newRow("exponent") << "eB0"
                              << "1.33E-0005" << 20;
    QTest::newRow("after the point") << "eK0"
                                     << "0.0002593" << 30;
    QTest::newRow("input") << "eRoe"
                           << "1.67E-8" << 25;
    QTest::newRow("status") << "eReady"
                            << "Готов ..." << 10;
  }
  void doubleClickSelectsTheWholeText() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, x);
    WindowFixture f;
    QLineEdit* edit = f.edit(qPrintable(field));
    edit->setText(text);
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
    QCOMPARE(edit->selectedText(), text);
  }

  void shortcutCopiesEveryValue() {
    WindowFixture f;
    Calculate(f);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), DefaultValues());
  }

  // Also from an input field, which handles its own copy keys.
  void shortcutWorksInAField() {
    WindowFixture f;
    Calculate(f);
    f.edit("eD")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.edit("eD"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), DefaultValues());
  }

  void everyReadOutOffersIt_data() {
    QTest::addColumn<QString>("field");
    for (const char* name : kReadOuts) QTest::newRow(name) << name;
  }
  void everyReadOutOffersIt() {
    QFETCH(QString, field);
    WindowFixture f;
    Calculate(f);
    QLineEdit* edit = f.edit(qPrintable(field));
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QCoreApplication::sendEvent(edit, &event);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* copyAll = nullptr;
    QStringList shown;
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("Копировать все значения")) copyAll = action;
      shown << action->text();
    }
    QVERIFY(copyAll);
    // The field's own entries stay.
    const std::unique_ptr<QMenu> standard(edit->createStandardContextMenu());
    for (QAction* action : standard->actions()) QVERIFY(shown.contains(action->text()));
    QCOMPARE(copyAll->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyAll->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), DefaultValues());
  }
};

QTEST_MAIN(WindowCopyTest)
#include "window_copy_test.moc"
