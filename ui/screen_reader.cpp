#include "screen_reader.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "announcer.h"
#include "commands.h"
#include "edit_accessible.h"
#include "edit_caption.h"
#include "window_role.h"

namespace tolvex {

namespace {

QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
  if (QAccessibleInterface* announcer = NewAnnouncerAccessible(object)) return announcer;
  // A line edit, not a control built on one.
  if (className == QLatin1String("QLineEdit"))
    return NewEditAccessible(*static_cast<QLineEdit*>(object));
  return nullptr;
}

}  // namespace

// The status line's new texts go to the window's announcer, except what the
// user types there, which the screen reader echoes already, and the notice
// to wait: a command's outcome follows it at once, and when an error stops
// the command the error box speaks instead.
void AnnounceStatusChanges(QWidget& window, QLineEdit& statusLine) {
  auto* announcer = new Announcer(window);
  QObject::connect(&statusLine, &QLineEdit::textChanged, announcer,
                   [announcer, &statusLine](const QString& text) {
                     if (statusLine.hasFocus() || text == QString::fromUtf8(kStatusWait)) return;
                     announcer->announce(text);
                   });
}

void InstallScreenReaderInterfaces(QWidget& window) {
  PresentAsApplicationWindow(window);
  // Qt forgets its factories with the application object, which may be made
  // again (for the scale): installed with every window; Qt keeps one of each.
  QAccessible::installFactory(&WindowAccessible);
}

void PrepareForScreenReaders(QWidget& window, QLabel& picture, QLineEdit& statusLine) {
  // Qt names a control inside a group box after the group's caption when it
  // has no name of its own; for a group box inside another that is the outer
  // group's caption.
  for (QGroupBox* group : window.findChildren<QGroupBox*>())
    group->setAccessibleName(group->title());

  // A caption of several labels is read whole from its first label, which
  // names the field; the others stay as the eye sees them.
  for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
    const QList<QLabel*> caption = CaptionLabels(*field);
    if (caption.size() > 1) caption.first()->setAccessibleName(CaptionText(caption));
  }

  picture.setAccessibleName(QStringLiteral("Эскиз катушки"));
  picture.setAccessibleDescription(
      QStringLiteral("Прямоугольная катушка с прямоугольным отверстием: размеры a1, a2, b1, b2 "
                     "и высота H; оси X, Y, Z из центра катушки; вектор индукции B в точке "
                     "(x,y,z) и его угол φ с осью Z"));

  AnnounceStatusChanges(window, statusLine);
}

}  // namespace tolvex
