#pragma once

#include <exception>
#include <functional>

namespace tolvex {

// Where a failed command's error goes. Qt must not see an exception cross
// its event delivery, so every handler of the window runs through
// RunReportingErrors, and the shell installs the report that shows the box.
using ErrorReport = std::function<void(const std::exception&)>;

// Installs the report; returns the one it replaces.
ErrorReport SetErrorReport(ErrorReport report);

// Runs a handler to its end. An exception that escapes it is handed to the
// installed report; with none installed it is rethrown.
void RunReportingErrors(const std::function<void()>& handler);

}  // namespace tolvex
