// Answers that cannot be written are a failure of the run: status 2 and a
// line that says why, never the status of a run whose answers arrived.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "calc_program.h"
#include "stream_text.h"

namespace tolvex::cli {
namespace {

// A stream that takes `room` bytes and then fails every write with
// `error`, as a disk that fills up or a pipe whose reader is gone does.
struct FailingSink {
  std::size_t room;
  int error;
};

// A write that does not fit takes what does and fails: the C library
// takes a short write of such a stream for a failed one.
ssize_t WriteWhileRoom(void* cookie, const char* /*data*/, size_t size) {
  FailingSink& sink = *static_cast<FailingSink*>(cookie);
  const std::size_t taken = std::min(size, sink.room);
  sink.room -= taken;
  if (taken == size) return static_cast<ssize_t>(taken);
  errno = sink.error;
  return taken == 0 ? -1 : static_cast<ssize_t>(taken);
}

// Enough rows that their answers go out in more than one block.
std::string ManyRows() {
  std::string table = "D\n";
  for (int i = 0; i < 2000; ++i) table += "0.001\n";
  return table;
}

struct FailureCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  FailingSink sink;
  std::string message;
};

class WriteFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailureTest, EndsWithStatusTwoAndSaysWhy) {
  FailingSink sink = GetParam().sink;
  cookie_io_functions_t io{};
  io.write = WriteWhileRoom;
  const test::File out(fopencookie(&sink, "w", io));
  ASSERT_NE(out, nullptr);
  const test::File in = test::StreamOf(GetParam().input);
  const test::File err(std::tmpfile());
  EXPECT_EQ(RunCalcProgram(GetParam().arguments, in.get(), out.get(), err.get()), kCannotRun);
  EXPECT_EQ(test::ContentOf(err.get()), "tolvex-calc: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFailureTest,
    ::testing::Values(
        FailureCase{"nothing_fits",
                    {},
                    "D\n0.001\n",
                    {0, ENOSPC},
                    "cannot write the answers: No space left on device"},
        // The first block goes out, a later one fails; rows with faults of
        // their own follow, and the message still names the write's.
        FailureCase{"full_after_a_block",
                    {"--exact"},
                    ManyRows() + "abc\n1E-1300\n",
                    {70000, EIO},
                    "cannot write the answers: Input/output error"},
        FailureCase{
            "reader_gone", {}, ManyRows(), {100, EPIPE}, "cannot write the answers: Broken pipe"},
        FailureCase{
            "help", {"--help"}, "", {10, ENOSPC}, "cannot write the help: No space left on device"},
        FailureCase{"version", {"-V"}, "", {0, EPIPE}, "cannot write the version: Broken pipe"}),
    [](const auto& row) { return std::string(row.param.name); });

// A real full disk, as the system gives it.
TEST(FullDeviceTest, AnswersCannotBeWritten) {
  const test::File out(std::fopen("/dev/full", "w"));
  if (!out) GTEST_SKIP() << "no /dev/full here";
  const test::File in = test::StreamOf("D\n0.001\n");
  const test::File err(std::tmpfile());
  EXPECT_EQ(RunCalcProgram({}, in.get(), out.get(), err.get()), kCannotRun);
  EXPECT_EQ(test::ContentOf(err.get()),
            "tolvex-calc: cannot write the answers: No space left on device\n");
}

}  // namespace
}  // namespace tolvex::cli
