/*
 * Reads the system clock cut down to whole microseconds, and takes the zone offset, daylight
 * saving included, from the C library's local time for an instant.
 */
#include "engine/base/wall_clock.h"

#include <ctime>

namespace loramel {

WallClock::Instant SystemWallClock::UtcNow() const {
  return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemWallClock::UtcOffset(Instant at) const {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace loramel
