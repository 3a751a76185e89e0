/*
 * Puts captions and texts of a window's fields on the clipboard through one action, reached by
 * shortcut or from the read-outs' menus. When triggered, the action builds the text with
 * ValuesAsText and hands the window's Announcer, if there is one, a notice with the number of
 * lines.
 */
#include "copy_values.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "announcer.h"
#include "edit_caption.h"

namespace tolvex {

namespace {

class CopyValues : public QObject {
 public:
  // Keeps plain pointers to the fields, so they must outlive the last use of the action.
  CopyValues(QWidget& window, QList<QLineEdit*> fields)
      : QObject(&window),
        window_(window),
        fields_(std::move(fields)),
        action_(new QAction(QStringLiteral("Копировать все значения"), &window)) {
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    action_->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget.
    window.addAction(action_);
    connect(action_, &QAction::triggered, this, &CopyValues::copy);
  }

  QAction* action() const { return action_; }

 private:
  // Nothing on the screen changes: a screen reader's user hears what went
  // to the clipboard.
  void copy() {
    QGuiApplication::clipboard()->setText(ValuesAsText(fields_));
    if (Announcer* announcer = Announcer::of(window_))
      announcer->announce(CopiedLinesNotice(fields_.size()));
  }

  QWidget& window_;
  QList<QLineEdit*> fields_;
  QAction* action_;
};

}  // namespace

QString ValuesAsText(const QList<QLineEdit*>& fields) {
  QString text;
  for (const QLineEdit* field : fields) {
    const QString caption = CaptionText(CaptionLabels(*field));
    text += (caption.isEmpty() ? field->objectName() : caption) + u'\t' + field->text() + u'\n';
  }
  return text;
}

QString CopiedLinesNotice(qsizetype lines) {
  // Russian agrees the verb and the noun with the number's last digits.
  const qsizetype lastTwo = lines % 100;
  const qsizetype last = lines % 10;
  // Numbers ending in 11 to 14 take the last form whatever their final digit: 21 gives
  // "Скопирована 21 строка", but 11 gives "Скопировано 11 строк".
  const bool teen = lastTwo >= 11 && lastTwo <= 14;
  if (last == 1 && !teen) return QStringLiteral("Скопирована %1 строка").arg(lines);
  if (last >= 2 && last <= 4 && !teen) return QStringLiteral("Скопированы %1 строки").arg(lines);
  return QStringLiteral("Скопировано %1 строк").arg(lines);
}

void OfferCopyingValues(QWidget& window, const QList<QLineEdit*>& fields,
                        const QList<QLineEdit*>& readOuts) {
  // The window, as parent, deletes the object.
  auto* copy = new CopyValues(window, fields);
  for (QLineEdit* field : readOuts) field->addAction(copy->action());
}

}  // namespace tolvex
