/*
 * Runs a program with its three streams bound to files in a temporary folder, waits for it, and
 * returns what it wrote.
 */
#include "content/pipeline/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace loramel {

std::string RunProgram(std::vector<std::string> arguments, std::string_view input) {
  // Files in place of pipes: neither side can block the other, and tools that seek in their output can.
  const TemporaryFolder folder;
  const auto inputFile = folder.Path() / "input";
  const auto outputFile = folder.Path() / "output";
  const auto errorFile = folder.Path() / "errors";
  WriteFileAtomically(inputFile, input);

  posix_spawn_file_actions_t streams;
  // These files are opened in the child, so this process keeps its own streams. The output file is
  // there even if the program prints nothing.
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // argv points into `arguments`, which therefore must not change before the program has started.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t process = 0;
  // The error number is returned, not left in errno. The actions are freed before it is checked,
  // since Fail does not return.
  const int error = posix_spawnp(&process, argv[0], &streams, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error) Fail("cannot start {}: {}", arguments[0], std::strerror(error));

  int status = 0;
  // The status is looked at only if waitpid has succeeded. A program ended by a signal has not
  // exited by itself, and counts as failed too.
  if (TEMP_FAILURE_RETRY(waitpid(process, &status, 0)) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Fail("{} failed: {}", arguments[0], Trim(ReadFile(errorFile).value_or("")));
  }
  return ReadFile(outputFile).value();
}

}  // namespace loramel
