// The window without a mouse and without eyes: every control can be reached
// from the keyboard, and a screen reader announces each input and read-out by
// the caption of the label beside it.

#include <QAccessible>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <utility>

#include "window_fixture.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

QWidget* Focus() { return QApplication::focusWidget(); }

QString NameOf(const QObject* object) {
  return object ? object->objectName() : QStringLiteral("<none>");
}

// The controls Tab visits from the focus, once round.
QSet<QWidget*> TabCycle(const WindowFixture& f) {
  QSet<QWidget*> visited;
  const auto limit = f.window->findChildren<QWidget*>().size();
  QWidget* start = Focus();
  for (qsizetype i = 0; i < limit && Focus(); ++i) {
    visited.insert(Focus());
    QTest::keyClick(Focus(), Qt::Key_Tab);
    if (Focus() == start) break;
  }
  return visited;
}

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// What the window's notification for screen readers says now.
QString Notification(QWidget* window) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
  for (int i = 0; accessible && i < accessible->childCount(); ++i) {
    QAccessibleInterface* child = accessible->child(i);
    if (child && child->role() == QAccessible::Notification) return child->text(QAccessible::Name);
  }
  return QStringLiteral("<no notification>");
}

}  // namespace

class WindowAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QAccessible::setActive(true); }

  // Whatever material was picked before, Tab reaches every enabled edit
  // field and button, and the checked radio button of every group.
  void tabReachesEveryControl_data() {
    QTest::addColumn<QString>("picked");
    QTest::newRow("start") << QString();
    QTest::newRow("aluminium") << QStringLiteral("rbAl");
    QTest::newRow("iron") << QStringLiteral("rbFe");
  }
  void tabReachesEveryControl() {
    QFETCH(QString, picked);
    WindowFixture f;
    if (!picked.isEmpty()) {
      f.find<QRadioButton>(picked.toLatin1().constData())->click();
      f.find("bCalc")->setFocus(Qt::OtherFocusReason);
    }
    const QSet<QWidget*> reachable = TabCycle(f);

    QStringList unreachable;
    for (QWidget* control : f.window->findChildren<QWidget*>()) {
      const bool editOrButton =
          qobject_cast<QLineEdit*>(control) ||
          (qobject_cast<QAbstractButton*>(control) && !qobject_cast<QRadioButton*>(control));
      const auto* radio = qobject_cast<QRadioButton*>(control);
      const bool wanted = control->isEnabled() && (editOrButton || (radio && radio->isChecked()));
      if (wanted && !reachable.contains(control)) unreachable << control->objectName();
    }
    QVERIFY2(unreachable.isEmpty(), qPrintable(QStringLiteral("Tab never reaches: ") +
                                               unreachable.join(QStringLiteral(", "))));
  }

  // From a group's tab stop, the arrow keys reach every enabled radio button
  // of the group.
  void arrowKeysReachEveryRadioButtonOfAGroup() {
    WindowFixture f;
    for (auto* group : f.window->findChildren<QGroupBox*>()) {
      const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
      QSet<QString> enabled;
      QRadioButton* checked = nullptr;
      for (QRadioButton* button : buttons) {
        if (button->isEnabled()) enabled.insert(button->objectName());
        if (button->isChecked()) checked = button;
      }
      if (enabled.isEmpty()) continue;
      QVERIFY2(checked, qPrintable(group->objectName() + QStringLiteral(" has no checked button")));

      checked->setFocus(Qt::TabFocusReason);
      QSet<QString> reached{NameOf(Focus())};
      // Down to the last, then Up to the first: arrows do not wrap round.
      for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        for (qsizetype i = 0; i < buttons.size() && Focus(); ++i) {
          QTest::keyClick(Focus(), key);
          reached.insert(NameOf(Focus()));
        }
      }
      QCOMPARE(reached, enabled);
    }
  }

  // A screen reader names each field after its label's caption; the angle's
  // label is three labels side by side, read as one.
  void fieldIsNamedByItsLabel_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("labels");
    const auto row = [](const char* field, QStringList labels) {
      QTest::newRow(field) << QString::fromLatin1(field) << labels;
    };
    // The inputs, the disabled ones included: their texts are read too.
    row("ea1", {"la1"});
    row("ea2", {"la2"});
    row("eb1", {"lb1"});
    row("eb2", {"lb2"});
    row("eH", {"lH"});
    row("eD", {"lD"});
    row("eLambda", {"lLambda"});
    row("eRoe", {"lRoe"});
    row("eRo", {"lRo"});
    row("eSource1", {"lSource1"});
    row("ex", {"lX"});
    row("ey", {"lY"});
    row("ez", {"lZ"});
    // The read-outs.
    row("eN", {"lNT"});
    row("eR", {"lR"});
    row("eSource2", {"lSource2"});
    row("ej", {"lj"});
    row("ejcond", {"ljcond"});
    row("eP", {"lP"});
    row("eB0", {"lB0"});
    row("eK0", {"lK0"});
    row("eBx", {"lBx"});
    row("eBy", {"lBy"});
    row("eBz", {"lBz"});
    row("eBmod", {"lB"});
    row("eFi0", {"lFi01", "lFi02", "lFi03"});
    row("em", {"lm"});
  }
  void fieldIsNamedByItsLabel() {
    QFETCH(QString, field);
    QFETCH(QStringList, labels);
    WindowFixture f;
    QString caption;
    for (const QString& label : labels)
      caption += f.find<QLabel>(label.toLatin1().constData())->text();
    QVERIFY(!caption.trimmed().isEmpty());

    QLineEdit* edit = f.edit(field.toLatin1().constData());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), caption);
    // Orca names the field after the first label it is labelled by: one
    // label, which bears the whole caption, in the field's own row.
    QStringList labelledBy;
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
      QCOMPARE(NameOf(label->object()), labels.first());
      labelledBy << label->text(QAccessible::Name);
    }
    QCOMPARE(labelledBy, QStringList{caption});
  }

  // A screen reader speaks a field's text run by run: one run covers it
  // all, from any offset within it.
  void fieldTextComesInOneRun_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("one character") << "eSource1"
                                   << "1";
    QTest::newRow("exponent") << "eB0"
                              << "1,33E-0005";
    QTest::newRow("status") << "eReady"
                            << "Готов ...";
    QTest::newRow("empty") << "eN"
                           << "";
  }
  void fieldTextComesInOneRun() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    WindowFixture f;
    f.edit(qPrintable(field))->setText(text);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(f.edit(qPrintable(field)));
    QAccessibleTextInterface* textInterface = accessible ? accessible->textInterface() : nullptr;
    QVERIFY(textInterface);
    QCOMPARE(textInterface->text(0, textInterface->characterCount()), text);
    for (int offset = 0; offset < text.size(); ++offset) {
      int start = -1;
      int end = -1;
      textInterface->attributes(offset, &start, &end);
      QCOMPARE(start, 0);
      QCOMPARE(end, text.size());
    }
  }

  // After typing the caret stands at the end of the text, and a screen
  // reader asks about the text there: the run and the line at the caret,
  // the character before it. It also reads pieces that start inside.
  void fieldTextAtTheCaretAndFromInside_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("one character") << "eSource1"
                                   << "7";
    QTest::newRow("exponent") << "eRoe"
                              << "1.72E-8";
    QTest::newRow("decimal") << "eD"
                             << "0.0005";
  }
  void fieldTextAtTheCaretAndFromInside() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    WindowFixture f;
    QLineEdit* edit = f.edit(qPrintable(field));
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    QAccessibleTextInterface* reader = accessible ? accessible->textInterface() : nullptr;
    QVERIFY(reader);
    const int length = static_cast<int>(typed.size());
    QCOMPARE(reader->cursorPosition(), length);

    int start = -1;
    int end = -1;
    reader->attributes(length, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, length));
    for (const int caret : {length, -2}) {  // -2: wherever the caret is
      QCOMPARE(reader->textAtOffset(caret, QAccessible::LineBoundary, &start, &end), typed);
      QCOMPARE(std::pair(start, end), std::pair(0, length));
      QCOMPARE(reader->textBeforeOffset(caret, QAccessible::CharBoundary, &start, &end),
               typed.right(1));
      QCOMPARE(std::pair(start, end), std::pair(length - 1, length));
    }
    // Past the end there is no text, and a run of no length.
    reader->attributes(length + 1, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(length + 1, length + 1));

    for (int from = 1; from < length; ++from) {
      QCOMPARE(reader->text(from, length), typed.mid(from));
      QCOMPARE(reader->text(from, from + 1), typed.mid(from, 1));
      reader->attributes(from, &start, &end);
      QCOMPARE(std::pair(start, end), std::pair(0, length));
    }
  }

  // A menu opened from the keyboard comes up at the field, where its text
  // cursor is, not in a corner of the screen: by Shift+F10, or by the Menu
  // key, for which the desktop asks the window for a menu at the mouse.
  void keyboardMenuOpensAtTheField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    for (const char* field : {"eD", "eB0"}) {
      for (const char* how : {"Menu key", "Shift+F10"})
        QTest::addRow("%s, %s", field, how) << field << how;
    }
  }
  void keyboardMenuOpensAtTheField() {
    QFETCH(QString, field);
    QFETCH(QString, how);
    WindowFixture f;
    QLineEdit* edit = f.edit(qPrintable(field));
    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    const QRect onScreen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    QVERIFY(edit->screen()->geometry().contains(onScreen));
    if (how == QStringLiteral("Shift+F10")) {
      QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
      QCoreApplication::sendEvent(f.window->windowHandle(), &request);
    }
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY2(menu->geometry().intersects(onScreen),
             qPrintable(QStringLiteral("menu at %1, %2; field at %3, %4")
                            .arg(menu->x())
                            .arg(menu->y())
                            .arg(onScreen.x())
                            .arg(onScreen.y())));
    menu->close();
  }

  // The program's one window, not a dialog over some other window.
  void windowIsPresentedAsTheApplicationsOwn() {
    WindowFixture f;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.window.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Tolvexium V1.0"));
  }

  // A field's context menu opened from the keyboard, by the Menu key (which
  // Qt turns into this request) or by Shift+F10, starts on its first entry
  // that can be chosen, so that a screen reader reads it; one opened by the
  // mouse starts on none.
  void keyboardMenuStartsOnItsFirstEntry_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    for (const char* field : {"eD", "eB0"}) {
      for (const char* how : {"Menu key", "Shift+F10", "mouse"})
        QTest::addRow("%s, %s", field, how) << field << how;
    }
  }
  void keyboardMenuStartsOnItsFirstEntry() {
    QFETCH(QString, field);
    QFETCH(QString, how);
    WindowFixture f;
    QLineEdit* edit = f.edit(qPrintable(field));
    edit->setFocus(Qt::TabFocusReason);
    const QPoint at(5, 5);
    if (how == QStringLiteral("Shift+F10")) {
      QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      QContextMenuEvent request(
          how == QStringLiteral("mouse") ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard,
          at, edit->mapToGlobal(at));
      QCoreApplication::sendEvent(edit, &request);
    }
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* first = nullptr;
    for (QAction* action : menu->actions()) {
      if (!first && !action->isSeparator() && action->isEnabled()) first = action;
    }
    QVERIFY(first);
    QCOMPARE(menu->activeAction(), how == QStringLiteral("mouse") ? nullptr : first);
    menu->close();
  }

  // The source command swaps the captions of the voltage and the current; the
  // names a screen reader gives the two fields follow.
  void sourceFieldNamesFollowTheirCaptions() {
    WindowFixture f;
    const QString voltage = f.find<QLabel>("lSource1")->text();
    const QString current = f.find<QLabel>("lSource2")->text();
    QVERIFY(voltage != current);

    f.window->rbIClick();
    QCOMPARE(AccessibleName(f.edit("eSource1")), current);
    QCOMPARE(AccessibleName(f.edit("eSource2")), voltage);
    f.window->rbUClick();
    QCOMPARE(AccessibleName(f.edit("eSource1")), voltage);
    QCOMPARE(AccessibleName(f.edit("eSource2")), current);
  }

  // The status line has no label of its own; it still has a name.
  void statusLineIsNamed() {
    WindowFixture f;
    QCOMPARE(AccessibleName(f.edit("eReady")), QStringLiteral("Строка состояния"));
  }

  // Every group box is announced by its own caption, a group inside another
  // group too.
  void groupBoxIsNamedByItsOwnCaption() {
    WindowFixture f;
    const QList<QGroupBox*> groups = f.window->findChildren<QGroupBox*>();
    QVERIFY(!groups.isEmpty());
    for (QGroupBox* group : groups) QCOMPARE(AccessibleName(group), group->title());
  }

  void pictureIsDescribed() {
    WindowFixture f;
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(f.find("Image1"));
    QVERIFY(picture);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QVERIFY(!picture->text(QAccessible::Name).isEmpty());
    QVERIFY(!picture->text(QAccessible::Description).isEmpty());
  }

  // A command's outcome in the status line reaches the screen reader as a
  // notification, although the focus stays on the button. (Qt sends the
  // notice of its showing only where a screen reader listens: the AT-SPI
  // test in dist/ checks that.)
  void statusChangeIsAnnounced() {
    WindowFixture f;
    QCOMPARE(Notification(f.window.get()), QString());
    f.find<QPushButton>("bCalc")->click();
    QTRY_COMPARE(Notification(f.window.get()), QStringLiteral("Готов ..."));

    f.edit("eD")->setText(QStringLiteral("0"));
    f.find<QPushButton>("bCalc")->click();
    QVERIFY(f.text("eReady") != QStringLiteral("Готов ..."));
    QTRY_COMPARE(Notification(f.window.get()), f.text("eReady"));

    // What the user types into the status line is echoed, not announced.
    const QString before = f.text("eReady");
    f.edit("eReady")->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(f.edit("eReady"), QStringLiteral("ok"));
    QCoreApplication::processEvents();
    QCOMPARE(Notification(f.window.get()), before);
    QTest::mouseClick(f.find<QPushButton>("bClear"), Qt::LeftButton);
    QTRY_COMPARE(Notification(f.window.get()), QStringLiteral("Готов ..."));
  }

  // Buttons and radio buttons are announced by their captions.
  void everyButtonIsNamedByItsCaption() {
    WindowFixture f;
    const QList<QAbstractButton*> buttons = f.window->findChildren<QAbstractButton*>();
    QVERIFY(!buttons.isEmpty());
    for (QAbstractButton* button : buttons) {
      const QString caption = button->text().remove(QLatin1Char('&'));
      QVERIFY2(!caption.isEmpty(),
               qPrintable(button->objectName() + QStringLiteral(" has no caption")));
      QCOMPARE(AccessibleName(button), caption);
    }
  }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
