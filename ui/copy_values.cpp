#include "copy_values.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

namespace tolvex {

namespace {

// A field's caption: the label that names it, followed by any labels that
// continue it on the same line (the angle's row is three labels).
QString CaptionOf(const QLineEdit* field) {
  QList<QLabel*> siblings =
      field->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  const auto named = std::find_if(siblings.cbegin(), siblings.cend(),
                                  [field](const QLabel* label) { return label->buddy() == field; });
  if (named == siblings.cend()) return field->objectName();
  const QLabel* first = *named;
  QList<QLabel*> row;
  for (QLabel* label : siblings) {
    if (label == first || (!label->buddy() && label->y() == first->y() && label->x() > first->x()))
      row << label;
  }
  std::sort(row.begin(), row.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
  QString caption;
  for (const QLabel* label : row) caption += label->text();
  return caption;
}

class CopyValues : public QObject {
 public:
  CopyValues(QWidget& window, QList<QLineEdit*> fields)
      : QObject(&window), fields_(std::move(fields)), action_(new QAction(&window)) {
    setObjectName(QStringLiteral("copyValues"));
    action_->setText(QStringLiteral("Копировать все значения"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    action_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action_);
    connect(action_, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(ValuesAsText(fields_)); });
  }

  void addEntry(QAction* action) { entries_ << action; }

 protected:
  // The field's own menu with the entry added, shown as the field shows it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    QMenu* menu = static_cast<QLineEdit*>(watched)->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(action_);
    menu->addActions(entries_);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }

 private:
  QList<QLineEdit*> fields_;
  QAction* action_;
  QList<QAction*> entries_;  // offered after the copying
};

}  // namespace

QString ValuesAsText(const QList<QLineEdit*>& fields) {
  QString text;
  for (const QLineEdit* field : fields) text += CaptionOf(field) + u'\t' + field->text() + u'\n';
  return text;
}

void OfferCopyingValues(QWidget& window, const QList<QLineEdit*>& fields,
                        const QList<QLineEdit*>& readOuts) {
  auto* copy = new CopyValues(window, fields);
  for (QLineEdit* field : readOuts) field->installEventFilter(copy);
}

void AddToReadOutMenus(QWidget& window, QAction* action) {
  auto* copy = dynamic_cast<CopyValues*>(
      window.findChild<QObject*>(QStringLiteral("copyValues"), Qt::FindDirectChildrenOnly));
  if (copy) copy->addEntry(action);
}

}  // namespace tolvex
