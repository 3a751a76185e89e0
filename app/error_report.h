#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tolvex {

// The box text for an error message. The full stop is added by comparing
// the last byte with ".", not by asking whether it is punctuation, so that
// our boxes end their sentences exactly as the original program's do.
std::string ErrorBoxText(std::string_view message);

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
