#pragma once

#include <cstdint>

#include "engine/base/owner.h"

namespace loramel {

// Drives the live events once a second of game time: their countdowns, and their resets when a day or a week is over.
class TimeManager : public Owner {
 public:
  // The first tick comes with the next frame.
  TimeManager();

 private:
  void Tick();
  void TickWeekendEvent();
  void TickWeeklyContest();

  double _updateTime = 0;
  bool _wasWeekendEventAvailable = false;
  // Starts at 0, so that the first tick of a run announces a new week too.
  int64_t _nextWeekStartTimestamp = 0;
};

}  // namespace loramel
