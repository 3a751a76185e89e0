#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc_program.h"
#include "stream_text.h"

namespace tolvex::test {

// What tolvex-calc, run in this process, answered.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

inline Outcome RunProgram(const std::vector<std::string>& arguments, std::string_view input) {
  const File in = StreamOf(input);
  const File out(std::tmpfile());
  const File err(std::tmpfile());
  const int status = cli::RunCalcProgram(arguments, in.get(), out.get(), err.get());
  return {status, ContentOf(out.get()), ContentOf(err.get())};
}

}  // namespace tolvex::test
