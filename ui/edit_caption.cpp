#include "edit_caption.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace tolvex {

QList<QLabel*> CaptionLabels(const QLineEdit& field) {
  const QList<QLabel*> siblings =
      field.parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  const auto named =
      std::find_if(siblings.cbegin(), siblings.cend(),
                   [&field](const QLabel* label) { return label->buddy() == &field; });
  if (named == siblings.cend()) return {};
  const QLabel* first = *named;
  QList<QLabel*> row;
  for (QLabel* label : siblings) {
    if (label == first || (!label->buddy() && label->y() == first->y() && label->x() > first->x()))
      row << label;
  }
  std::sort(row.begin(), row.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
  return row;
}

QString CaptionText(const QList<QLabel*>& labels) {
  QString caption;
  for (const QLabel* label : labels) caption += label->text();
  return caption;
}

}  // namespace tolvex
