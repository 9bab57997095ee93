/*
 * Sends a report to the newest living reporter, or else prints it to stderr with line breaks
 * escaped, so it stays on one line.
 */
#include "engine/base/error.h"

#include "engine/base/unicode.h"

namespace loramel {

void ErrorReporter::Report(Severity severity, std::string_view context, std::string_view message) {
  if (const ErrorReporter* reporter = TryGet()) {
    reporter->_sink(severity, context, message);
  } else {
    fmt::print(stderr, "{}: {}\n", Printable(context), Printable(message));
  }
}

}  // namespace loramel
