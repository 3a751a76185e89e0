#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tolvex {

// The class name a report shows for an error.
std::string ErrorClassName(const std::exception& error);

// The text of the last-resort box for an error that escaped before the
// window could run: there is no module address to show on this platform, so
// the program's file name stands with a zero offset.
std::string StartupFailureText(const std::exception& error, std::string_view module);

// Shows a failed command's error in a modal box and returns, so the event
// loop goes on. After an arithmetic fault the floating-point state is reset
// first, so that nothing the fault left behind reaches the next command.
void ReportError(const std::exception& error);

// The box for an error before the event loop runs.
void ReportStartupFailure(const std::exception& error);

}  // namespace tolvex
