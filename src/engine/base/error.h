#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/base/current.h"

namespace loramel {

// What our code throws. The message names the class or the rule, for a developer to read.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

enum class Severity {
  // Bad outside data or a failed service, which the game has a sound answer to.
  RECOVERED,
  // An exception that nothing caught: a bug. It fails any test that meets it.
  UNCAUGHT,
};

// Receives every reported error while it exists. Without one, reports go to the standard error stream.
class ErrorReporter : public Current<ErrorReporter> {
 public:
  using Sink = std::function<void(Severity, std::string_view context, std::string_view message)>;

  explicit ErrorReporter(Sink sink) : _sink(std::move(sink)) {}

  static void Report(Severity severity, std::string_view context, std::string_view message);

 private:
  Sink _sink;
};

// Notes a fault that the caller goes on from, such as a stored record that cannot be read.
inline void ReportRecovered(std::string_view context, std::string_view message) {
  ErrorReporter::Report(Severity::RECOVERED, context, message);
}

// Runs a callback on the engine's behalf. An exception ends that callback only; the frame goes on.
template <class Callback>
void Guarded(std::string_view context, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ErrorReporter::Report(Severity::UNCAUGHT, context, error.what());
  }
}

}  // namespace loramel
