#pragma once

class QLabel;
class QLineEdit;
class QWidget;

namespace tolvex {

// What a screen reader needs beyond the captions the window shows: every
// group box is named by its own caption, the picture is described, and every
// new text of the status line is announced, although the line never has the
// focus when a command writes it.
void PrepareForScreenReaders(QWidget& window, QLabel& picture, QLineEdit& statusLine);

// Announces every new text of a window's status line (part of the above).
void AnnounceStatusChanges(QWidget& window, QLineEdit& statusLine);

}  // namespace tolvex
