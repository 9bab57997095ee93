/*
 * Spares callers the error handling: reading ends in a JSON object, and a failed write goes to
 * error reporting.
 */
#include "host/desktop/state_file.h"

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace loramel {

Json ReadStateFile(const std::filesystem::path& file) {
  // A missing file becomes empty text, which fails to parse without throwing.
  Json state = Json::parse(ReadFile(file).value_or(""), nullptr, false);
  return state.is_object() ? state : Json::object();
}

void WriteStateFile(const std::filesystem::path& file, const Json& state) {
  try {
    WriteFileAtomically(file, DumpLeniently(state));
  } catch (const std::exception& error) {
    ReportRecovered(file.filename().string(), error.what());
  }
}

}  // namespace loramel
