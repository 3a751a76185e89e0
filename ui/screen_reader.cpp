#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace tolvex {

namespace {

// Orca presents a change in a field without the focus only when it comes
// from a notification as it appears; Qt 6.4 has no announcement event. The
// status line stays an ordinary edit field, and this invisible companion, in
// the role of a notification, carries each new status text and reports
// itself shown.
class StatusAnnouncer : public QWidget {
 public:
  StatusAnnouncer(QWidget& window, QLineEdit& statusLine)
      : QWidget(&window), statusLine_(statusLine) {
    setObjectName(QStringLiteral("statusAnnouncer"));
    hide();
    connect(&statusLine, &QLineEdit::textChanged, this, &StatusAnnouncer::statusChanged);
  }

 private:
  void statusChanged() {
    // What the user types there the screen reader echoes already.
    if (statusLine_.hasFocus() || pending_) return;
    // A command writes "Ждите ..." and then its outcome: the outcome alone
    // is announced, once the command has ended.
    pending_ = true;
    QMetaObject::invokeMethod(this, &StatusAnnouncer::announce, Qt::QueuedConnection);
  }

  void announce() {
    pending_ = false;
    setAccessibleName(statusLine_.text());
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

  QLineEdit& statusLine_;
  bool pending_ = false;
};

QAccessibleInterface* AnnouncerAccessible(const QString& /*className*/, QObject* object) {
  if (auto* announcer = dynamic_cast<StatusAnnouncer*>(object))
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void PrepareForScreenReaders(QWidget& window, QLabel& picture, QLineEdit& statusLine) {
  // Qt names a control inside a group box after the group's caption when it
  // has no name of its own; for a group box inside another that is the outer
  // group's caption.
  for (QGroupBox* group : window.findChildren<QGroupBox*>())
    group->setAccessibleName(group->title());

  picture.setAccessibleName(QStringLiteral("Эскиз катушки"));
  picture.setAccessibleDescription(
      QStringLiteral("Прямоугольная катушка с прямоугольным отверстием: размеры a1, a2, b1, b2 "
                     "и высота H; оси X, Y, Z из центра катушки; вектор индукции B в точке "
                     "(x,y,z) и его угол φ с осью Z"));

  // Qt forgets its factories with the application object, which may be made
  // again (for the scale): installed with every window, once each time.
  AnnounceStatusChanges(window, statusLine);
}

void AnnounceStatusChanges(QWidget& window, QLineEdit& statusLine) {
  QAccessible::installFactory(&AnnouncerAccessible);
  new StatusAnnouncer(window, statusLine);
}

}  // namespace tolvex
