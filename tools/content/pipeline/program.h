#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// Runs a program from the PATH, without a shell, and returns its standard output. `input` is its standard input.
// Throws, quoting its error output, when it cannot be started or does not succeed.
std::string RunProgram(std::vector<std::string> arguments, std::string_view input = {});

}  // namespace loramel
