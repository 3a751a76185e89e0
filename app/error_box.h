#pragma once

#include <QString>

class QMessageBox;

namespace tolvex {

// The longest message an error box shows whole. A field's text has no length
// limit; past this the box would outgrow the screen.
inline constexpr qsizetype kErrorBoxTextLimit = 1000;

// A message as the box shows it: unchanged up to the limit, else its start
// and its end joined by "…", so the cut is visible and the closing words of
// the message stay.
QString ErrorBoxShownText(const QString& message);

// Gives a box its message as plain text (a field's text is shown exactly as
// typed, never as markup), and makes it wide enough for its caption, which
// a message box does not measure.
void FitErrorBox(QMessageBox& box, const QString& message);

}  // namespace tolvex
