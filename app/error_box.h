#pragma once

#include <QString>

class QFontMetrics;
class QMessageBox;

namespace tolvex {

// The longest message an error box shows whole. A field's text has no length
// limit; past this the box would outgrow the screen.
inline constexpr qsizetype kErrorBoxTextLimit = 1000;

// The most lines a box shows whole; a message of more keeps its first and
// its last lines.
inline constexpr qsizetype kErrorBoxLineLimit = 20;

// The widest run of characters without a blank that a box shows whole, in
// pixels. A message box wraps its text at blanks only: a longer run would
// run off its edge.
inline constexpr int kErrorBoxLineWidth = 400;

// A message as the box shows it, in the box's font: unchanged where it fits;
// a message over a limit keeps its start and its end, and a run too wide for
// a line keeps its two ends, joined by "…" each time, so that every cut shows
// and the message's closing words stay.
QString ErrorBoxShownText(const QString& message, const QFontMetrics& metrics);

// Gives a box its message as plain text (a field's text is shown exactly as
// typed, never as markup), and makes it wide enough for its caption, which
// a message box does not measure.
void FitErrorBox(QMessageBox& box, const QString& message);

}  // namespace tolvex
