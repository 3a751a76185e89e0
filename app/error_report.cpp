#include "error_report.h"

#include <cxxabi.h>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "application_title.h"
#include "arithmetic_mode.h"
#include "error_box.h"
#include "errors.h"
#include "outcome.h"

namespace tolvex {

std::string ErrorClassName(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Error*>(&error)) return own->className();
  const char* mangled = typeid(error).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? demangled.get() : mangled;
}

std::string StartupFailureText(const std::exception& error, std::string_view module) {
  std::string text = "Exception " + ErrorClassName(error) + " in module " + std::string(module) +
                     " at 00000000.\n" + error.what();
  if (!text.ends_with('.') && *error.what() != '\0') text += '.';
  return text + "\n";
}

void ReportError(const std::exception& error) {
  if (dynamic_cast<const EMathError*>(&error)) ResetArithmeticState();
  // No drag or button press may stay pending behind the box.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();

  QPointer<QWidget> focus = QApplication::focusWidget();
  QWidget* owner = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), QString(),
                  QMessageBox::Ok, owner);
  FitErrorBox(box, QString::fromUtf8(ErrorBoxText(error.what())));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (focus) {
    focus->activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
  }
}

void ReportStartupFailure(const std::exception& error) {
  const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const std::string text = StartupFailureText(error, module.toStdString());
  std::fputs(text.c_str(), stderr);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), QString(),
                  QMessageBox::Ok);
  FitErrorBox(box, QString::fromStdString(text));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace tolvex
