#include "host/desktop/journal.h"

#include <fmt/chrono.h>

#include <fstream>

#include "engine/base/wall_clock.h"
#include "host/desktop/state_file.h"

namespace loramel {
namespace {

bool EndsALine(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  stream.seekg(-1, std::ios::end);
  return stream.get() == '\n';
}

}  // namespace

void Journal::Append(Json entry) const {
  if (const WallClock* clock = WallClock::TryGet()) {
    entry["time"] = fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(clock->UtcNow())));
  }
  std::string line = DumpLeniently(entry) + '\n';

  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(_file, error);
  if (!error && size + line.size() > MAX_BYTES) {
    std::filesystem::rename(_file, _file.string() + ".1", error);
  } else if (!error && size > 0 && !EndsALine(_file)) {
    // A write cut off by a kill or a full disk leaves half a line, which the next record must not continue.
    line.insert(line.begin(), '\n');
  }
  std::ofstream(_file, std::ios::app) << line;
}

}  // namespace loramel
