#pragma once

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;

namespace tolvex {

// The labels that make up a field's caption, from left to right: the label
// whose buddy the field is, followed by any labels that continue it on the
// same line (the angle's caption is three labels). Empty for a field that no
// label names.
QList<QLabel*> CaptionLabels(const QLineEdit& field);

// Those labels' texts as one, as the window shows them side by side.
QString CaptionText(const QList<QLabel*>& labels);

}  // namespace tolvex
