#include <cstdio>
#include <string>
#include <vector>

#include "calc_program.h"

int main(int argc, char** argv) {
  return tolvex::cli::RunCalcProgram(std::vector<std::string>(argv + 1, argv + argc), stdin, stdout,
                                     stderr);
}
