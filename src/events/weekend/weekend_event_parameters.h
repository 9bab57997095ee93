#pragma once

#include "core/clock/date_time.h"
#include "events/shared/reward_track.h"

namespace loramel {

class JsonObject;

// The remote value `weekend_event_parameters`.
struct WeekendEventParameters {
  // As many gift boxes as the popup has.
  static constexpr int MAX_TIERS = 4;

  // Throws when anything is missing or unreadable.
  static WeekendEventParameters Parse(const JsonObject& value);

  bool isActive = false;
  // The window, measured from the start of Monday.
  TimeSpan start;
  TimeSpan end;
  RewardTrack track;
  // How many of a level's words carry a collectible.
  int minCollectibles = 0;
  int maxCollectibles = 0;
};

}  // namespace loramel
