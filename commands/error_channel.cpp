#include "error_channel.h"

#include <utility>

namespace tolvex {

namespace {
ErrorReport& InstalledReport() {
  static ErrorReport report;
  return report;
}
}  // namespace

ErrorReport SetErrorReport(ErrorReport report) {
  return std::exchange(InstalledReport(), std::move(report));
}

void RunReportingErrors(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // Copied so that a report which installs another report stays alive.
    const ErrorReport report = InstalledReport();
    if (!report) throw;
    report(error);
  }
}

}  // namespace tolvex
