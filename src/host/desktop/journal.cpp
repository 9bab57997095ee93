#include "host/desktop/journal.h"

#include <fmt/chrono.h>

#include <fstream>

#include "engine/base/wall_clock.h"
#include "host/desktop/state_file.h"

namespace loramel {

void Journal::Append(Json entry) const {
  if (const WallClock* clock = WallClock::TryGet()) {
    entry["time"] = fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(clock->UtcNow())));
  }
  const std::string line = DumpLeniently(entry) + '\n';

  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(_file, error);
  if (!error && size + line.size() > MAX_BYTES) std::filesystem::rename(_file, _file.string() + ".1", error);
  std::ofstream(_file, std::ios::app) << line;
}

}  // namespace loramel
