#pragma once

class QWidget;

namespace tolvex {

// The context menu of every edit field of `window`: the field's own entries,
// then the actions added to the field (QWidget::addAction). Shift+F10 opens
// it as the Menu key does, the convention on Linux desktops; opened from the
// keyboard it starts on its first entry, which a screen reader then reads,
// as a menu opened from a menu bar does.
void OfferEditMenus(QWidget& window);

}  // namespace tolvex
