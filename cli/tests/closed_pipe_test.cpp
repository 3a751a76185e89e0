// The real tolvex-calc writing into a pipe whose reader has gone: a write
// that fails like any other, with status 2 and its line on standard error,
// not a death by signal that a script could take for something else.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace tolvex::cli {
namespace {

std::string ContentOfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ClosedPipeTest, EndsWithStatusTwoAndSaysWhy) {
  const std::string input = ::testing::TempDir() + "tolvex_closed_pipe_in.csv";
  const std::string errors = ::testing::TempDir() + "tolvex_closed_pipe_err.txt";
  std::ofstream(input, std::ios::binary) << "D\n0.001\n";
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);  // gone before the first answer, so every write fails

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> command;
  if (std::string(TOLVEX_CALC_EMULATOR) != "") command.push_back(TOLVEX_CALC_EMULATOR);
  command.push_back(TOLVEX_CALC_PROGRAM);
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  ASSERT_EQ(spawned, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(ContentOfFile(errors), "tolvex-calc: cannot write the answers: Broken pipe\n");
  std::remove(input.c_str());
  std::remove(errors.c_str());
}

}  // namespace
}  // namespace tolvex::cli
