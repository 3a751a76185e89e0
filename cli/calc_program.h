#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tolvex::cli {

// Exit statuses of tolvex-calc.
inline constexpr int kAllAnswered = 0;
inline constexpr int kSomeLinesUnread = 1;
inline constexpr int kCannotRun = 2;

// The whole of tolvex-calc: reads the command line, the table from the named
// file or `input`, writes the answers to `output` and the faults to `errors`,
// and gives the exit status.
int RunCalcProgram(const std::vector<std::string>& arguments, std::FILE* input, std::FILE* output,
                   std::FILE* errors);

}  // namespace tolvex::cli
