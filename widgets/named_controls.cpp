#include "named_controls.h"

#include <QLabel>
#include <QRadioButton>

namespace tolvex {

void SetLabelCaption(QWidget& window, const std::string& control, const std::string& text) {
  auto* label = window.findChild<QLabel*>(QString::fromStdString(control));
  if (!label) return;
  label->setText(QString::fromStdString(text));
  if (QWidget* buddy = label->buddy()) buddy->setAccessibleName(label->text());
}

void CheckRadioButton(QWidget& window, const std::string& control) {
  if (auto* button = window.findChild<QRadioButton*>(QString::fromStdString(control)))
    button->setChecked(true);
}

}  // namespace tolvex
