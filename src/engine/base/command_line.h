#pragma once

// For the programs' main functions, which read their arguments with CLI11.

#include <CLI/CLI.hpp>

#include <optional>

namespace loramel {

// What a program exits with after a mistake in its arguments, as command-line programs do, rather than CLI11's own
// codes of 100 and more, which a shell script would take for the program's own failure.
inline constexpr int USAGE_STATUS = 2;

// Prints what --help, --version or a mistake in the arguments calls for, and gives the status to exit with.
inline int ExitStatusOf(const CLI::App& app, const CLI::ParseError& error) {
  return app.exit(error) == static_cast<int>(CLI::ExitCodes::Success) ? EXIT_SUCCESS : USAGE_STATUS;
}

// Reads the arguments into the app. Gives the status to exit with at once after --help, --version or a mistake.
inline std::optional<int> ParseArguments(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return ExitStatusOf(app, error);
  }
  return std::nullopt;
}

}  // namespace loramel
