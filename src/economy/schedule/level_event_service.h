#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "economy/schedule/level_event.h"
#include "engine/base/owner.h"

namespace loramel {

// The schedule of which feature, tutorial, popup or ad format opens at which level, gathered from the remote values
// of those features and rebuilt when a fetch changes one of them.
class LevelEventService : public Owner {
 public:
  // The first level of an event that is not scheduled.
  static constexpr int NEVER = std::numeric_limits<int>::max();

  LevelEventService();

  // In the order of the enumeration.
  std::vector<LevelEvent> GetLevelEvents(int level) const;
  // Whether the event is scheduled at exactly this level.
  bool IsLevelEventAvailable(int level, LevelEvent levelEvent) const;
  // The level from which a feature is open.
  int GetEventsFirstAppearLevel(LevelEvent levelEvent) const;
  // Whether the player is at that level or past it.
  bool HasPlayerReached(LevelEvent levelEvent) const;

  // The event's levels as the remote value lists them; nothing for an event that is never scheduled.
  static std::optional<std::string> GetLevelEventLevelString(LevelEvent levelEvent);
  static std::string GetRateUsLevelString();

 private:
  struct ScheduledLevel {
    int level = 0;
    std::vector<LevelEvent> events;
  };

  void ReadRemoteValues();
  void Schedule(LevelEvent levelEvent, const std::string& levels);
  void CalculateTutorialLevels() const;

  // In the order in which the levels were first named, which decides an event's first appearance.
  std::vector<ScheduledLevel> _schedule;
  std::vector<std::string> _sourceTexts;
};

}  // namespace loramel
