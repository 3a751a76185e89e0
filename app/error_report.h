#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tolvex {

// The box text for an error message: a full stop is added unless the
// message is empty or already ends in "." or a character coded below it
// (a blank, "!", ")" or ",").
std::string ErrorBoxText(std::string_view message);

// The class name a report shows for an error.
std::string ErrorClassName(const std::exception& error);

// The text of the last-resort box for an error that escaped before the
// window could run: there is no module address to show on this platform, so
// the program's file name stands with a zero offset.
std::string StartupFailureText(const std::exception& error, std::string_view module);

// Shows a failed command's error in a modal box (stop icon, one OK button,
// the application title as caption) and lets the program go on. After an
// arithmetic fault the floating-point unit is reset first.
void ReportError(const std::exception& error);

// The box for an error before the event loop runs.
void ReportStartupFailure(const std::exception& error);

}  // namespace tolvex
