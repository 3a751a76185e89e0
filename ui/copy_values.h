#pragma once

#include <QList>
#include <QString>

class QAction;
class QLineEdit;
class QWidget;

namespace tolvex {

// Every value on show, as plain text for the clipboard: one line per field,
// its caption as the window shows it, a tab, and the field's text.
QString ValuesAsText(const QList<QLineEdit*>& fields);

// Ctrl+Shift+C in `window`, and an entry of its own in the context menu of
// each of `readOuts`, put the values of `fields` on the clipboard. Nothing
// is added to the window's layout.
void OfferCopyingValues(QWidget& window, const QList<QLineEdit*>& fields,
                        const QList<QLineEdit*>& readOuts);

// Offers `action` in the read-outs' menus too, below the copying entry.
void AddToReadOutMenus(QWidget& window, QAction* action);

}  // namespace tolvex
