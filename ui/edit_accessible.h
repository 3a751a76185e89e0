#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace tolvex {

// What a screen reader is told about an edit field of the window. Qt's own
// description of a line edit reports its text as attribute runs of no
// length, and Orca, which builds the spoken line from those runs, then drops
// the last character of every value; here one run covers the whole text. The
// field is labelled by the first label of its caption, and named by the
// caption's whole text unless it has a name of its own.
QAccessibleInterface* NewEditAccessible(QLineEdit& field);

}  // namespace tolvex
