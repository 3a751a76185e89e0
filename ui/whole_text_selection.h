#pragma once

class QWidget;

namespace tolvex {

// A double-click in any edit field of `window` selects the field's whole
// text: each holds one number, and picking a word out of "1.33E-0005" gives
// no number at all.
void SelectWholeTextOnDoubleClick(QWidget& window);

}  // namespace tolvex
