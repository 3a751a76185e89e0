#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace tolvex {

// Every value on show, as plain text for the clipboard: one line per field,
// its caption as the window shows it, a tab, and the field's text.
QString ValuesAsText(const QList<QLineEdit*>& fields);

// What a screen reader says once `lines` lines went to the clipboard.
QString CopiedLinesNotice(qsizetype lines);

// Ctrl+Shift+C in `window`, and an entry of its own in the context menu of
// each of `readOuts` (edit_menus.h), put the values of `fields` on the
// clipboard and announce it. Nothing is added to the window's layout.
void OfferCopyingValues(QWidget& window, const QList<QLineEdit*>& fields,
                        const QList<QLineEdit*>& readOuts);

}  // namespace tolvex
