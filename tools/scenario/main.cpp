/*
 * Plays the given scenario files one after another, prints the reason for each failure to the
 * error stream and ends with a tally. The exit status is a success only if every file passed.
 */
#include <iostream>
#include <iterator>

#include "engine/base/command_line.h"
#include "scenario/scenario.h"

namespace loramel {
namespace {

bool Passes(const std::string& file, bool strict) {
  try {
    const auto text = file == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : ReadFile(file);
    if (!text) Fail("{}: cannot be read", file);
    // Each file gets a Scenario of its own, and with it a new game and data folder, so nothing
    // carries over to the next file.
    Scenario(strict).Run(file, *text);
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return false;
  }
}

}  // namespace
}  // namespace loramel

int main(int argc, char** argv) {
  std::vector<std::string> files;
  bool strict = false;
  CLI::App cli("Plays scenario files against the real game, without a display.", "loramel-scenario");
  cli.add_option("FILE", files, "Scenario files; - reads the standard input")->required();
  cli.add_flag("--strict", strict, "Also fail on faults that the game recovers from");
  if (const std::optional<int> status = loramel::ParseArguments(cli, argc, argv)) return *status;

  // Passes turns a failure into false instead of letting it through, so the files after a failed
  // one are still played.
  const auto passed = std::ranges::count_if(files, [&](const auto& file) { return loramel::Passes(file, strict); });
  fmt::print("{} passed, {} failed\n", passed, std::ssize(files) - passed);
  return passed == std::ssize(files) ? EXIT_SUCCESS : EXIT_FAILURE;
}
