#pragma once

#include <filesystem>

#include "engine/base/json.h"

namespace loramel {

// The small JSON files in which the desktop services remember things. None holds the player's progress, so a file
// that cannot be read counts as empty, and a failed write is reported and no more.
Json ReadStateFile(const std::filesystem::path& file);
void WriteStateFile(const std::filesystem::path& file, const Json& state);

// Bytes that are not UTF-8 are replaced, where `dump` would throw.
inline std::string DumpLeniently(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace loramel
