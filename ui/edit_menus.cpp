#include "edit_menus.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace tolvex {

namespace {

bool OpensMenu(const QKeyEvent& key) {
  return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

// The first entry the arrow keys would reach.
QAction* FirstEntry(const QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (!action->isSeparator() && action->isVisible() && action->isEnabled()) return action;
  }
  return nullptr;
}

class FieldMenus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A field being destroyed is no QLineEdit any more when its last
    // events arrive, so the cast must check.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) return false;
    if (event->type() == QEvent::KeyPress && OpensMenu(*static_cast<QKeyEvent*>(event))) {
      // Where Qt puts the menu of the Menu key: at the text cursor.
      const QPoint at = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QContextMenuEvent request(QContextMenuEvent::Keyboard, at, field->mapToGlobal(at),
                                Qt::ShiftModifier);
      QCoreApplication::sendEvent(field, &request);
      return true;
    }
    if (event->type() != QEvent::ContextMenu) return false;
    const auto* request = static_cast<QContextMenuEvent*>(event);
    QMenu* menu = field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!field->actions().isEmpty()) {
      menu->addSeparator();
      menu->addActions(field->actions());
    }
    menu->popup(request->globalPos());
    if (request->reason() == QContextMenuEvent::Keyboard) menu->setActiveAction(FirstEntry(*menu));
    return true;
  }
};

}  // namespace

void OfferEditMenus(QWidget& window) {
  auto* menus = new FieldMenus(&window);
  for (QLineEdit* field : window.findChildren<QLineEdit*>()) field->installEventFilter(menus);
}

}  // namespace tolvex
