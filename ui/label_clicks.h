#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QLabel;

namespace tolvex {

// Makes plain labels clickable: the bound action runs when the left button
// is pressed and released over the same label, as a click on a button would.
// Nothing marks the label: it looks like every other one.
class LabelClicks : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  void bind(QLabel* label, std::function<void()> action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, std::function<void()>> actions_;
  QObject* pressed_ = nullptr;
};

}  // namespace tolvex
