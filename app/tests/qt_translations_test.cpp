// Qt's own texts follow the user's language: run under a Russian locale, the
// context menu of an edit field is Russian once the program has loaded the
// translations. The set-up script installs them, so a missing file fails.

#include "qt_translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

using namespace tolvex;

namespace {
bool HasCyrillic(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}
}  // namespace

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void contextMenuIsRussian() {
    QCOMPARE(QLocale().language(), QLocale::Russian);
    QLineEdit field(QStringLiteral("0,99"));
    const std::unique_ptr<QMenu> before(field.createStandardContextMenu());
    LoadQtTranslations(*qApp);
    const std::unique_ptr<QMenu> after(field.createStandardContextMenu());
    QCOMPARE(after->actions().size(), before->actions().size());
    int texts = 0;
    for (int i = 0; i < after->actions().size(); ++i) {
      const QString english = before->actions()[i]->text();
      const QString russian = after->actions()[i]->text();
      if (english.isEmpty()) continue;  // a separator
      ++texts;
      QVERIFY2(!HasCyrillic(english), qPrintable(english));
      QVERIFY2(HasCyrillic(russian), qPrintable(english + QLatin1String(" -> ") + russian));
    }
    QVERIFY(texts >= 7);  // undo, redo, cut, copy, paste, delete, select all
  }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
