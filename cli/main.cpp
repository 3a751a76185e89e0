#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "calc_program.h"

int main(int argc, char** argv) {
  // A reader of the answers that has gone away is a write that failed,
  // reported and ended with status 2 like any other, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  return tolvex::cli::RunCalcProgram(std::vector<std::string>(argv + 1, argv + argc), stdin, stdout,
                                     stderr);
}
