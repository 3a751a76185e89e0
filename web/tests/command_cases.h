#pragma once

#include <initializer_list>
#include <span>
#include <utility>

#include "form_view.h"

namespace tolvex::web::test {

// One "Расчет" as a user gives it: the window's start texts with a few of
// them changed, and the supply switch.
struct CommandCase {
  const char* name;
  SourceKind source;
  std::initializer_list<std::pair<Edit, const char*>> changed;
};

// The cases the page must answer exactly as the commands do, in the order
// they run on one page: results with either supply, points off the centre
// at the thresholds of the "0" rules, every failed check, and every kind of
// error.
std::span<const CommandCase> CommandCases();

}  // namespace tolvex::web::test
