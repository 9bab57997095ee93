#pragma once

#include "payloads/reward_info.h"

namespace loramel {

class SpinWheelSlice;

// Sent once a second while the live event is open, for its countdowns.
struct DailyWordMasterTimeChangeEvent {};
struct DailyTaskTimeChangeEvent {};
struct WeekendEventTimeChangeEvent {};
struct SpinWheelTimeChangeEvent {};

// Sent after the live event has started over for a new day or weekend.
struct DailyWordMasterQuestResetEvent {};
struct DailyTaskResetEvent {};
struct WeekendEventResetEvent {};
struct SpinWheelResetEvent {};

// Sent in the weekend's last second, and by the first tick that finds it over.
struct WeekendEventFinishEvent {};

// A found word carried the weekend's collectible.
struct WeekendEventWordFoundEvent {};

struct SpinWheelRotateFinishedEvent {
  // The winning slice.
  SpinWheelSlice* slice = nullptr;
  // Whether this spin was a free one.
  bool isFreeSpinAvailable = false;
};

struct SpinWheelRewardClaimEvent {
  ItemType itemType = ItemType::COIN;
};

}  // namespace loramel
