#pragma once

class QLabel;
class QLineEdit;
class QWidget;

namespace tolvex {

// Before the window's controls exist, for Qt describes each control once,
// as it first tells a screen reader about it: the window is presented as
// the application's window, not as a dialog, and every edit field as
// edit_accessible.h describes.
void InstallScreenReaderInterfaces(QWidget& window);

// What a screen reader needs beyond the captions the window shows: every
// group box is named by its own caption, a caption of several labels is
// whole in its first, the picture is described, and the
// outcome of a command in the status line is announced, although the line
// never has the focus when a command writes it.
void PrepareForScreenReaders(QWidget& window, QLabel& picture, QLineEdit& statusLine);

// Announces every new text of a window's status line (part of the above).
void AnnounceStatusChanges(QWidget& window, QLineEdit& statusLine);

}  // namespace tolvex
