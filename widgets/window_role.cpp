#include "window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tolvex {

namespace {

constexpr const char* kPresentedAsWindow = "tolvexPresentedAsWindow";

QAccessibleInterface* WindowRoleAccessible(const QString& /*className*/, QObject* object) {
  if (!object || !object->isWidgetType() || !object->property(kPresentedAsWindow).toBool())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void PresentAsApplicationWindow(QWidget& window) {
  window.setProperty(kPresentedAsWindow, true);
  // Qt forgets its factories with the application object, which may be
  // made again: installed with every window; Qt keeps one of each.
  QAccessible::installFactory(&WindowRoleAccessible);
}

}  // namespace tolvex
