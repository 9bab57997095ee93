#pragma once

#include "engine/base/owner.h"
#include "events/daily_tasks/daily_task.h"
#include "payloads/level_types.h"

namespace loramel {

class DailyTaskManager;
struct CurrencyIncreaseEvent;
struct LevelCompletedEvent;

// Turns what happens in levels, in the daily puzzle and at videos into progress of today's tasks.
class DailyTaskProgressCounter : public Owner {
 public:
  explicit DailyTaskProgressCounter(DailyTaskManager& manager);

 private:
  void OnLevelEnd(const LevelCompletedEvent& event);
  void OnWordFound(const WordFoundEvent& event);
  void OnCurrencyIncrease(const CurrencyIncreaseEvent& event);
  void Advance(DailyTaskType type, int amount = 1);

  DailyTaskManager& _manager;
  LevelType _currentLevelType = LevelType::NORMAL;
};

}  // namespace loramel
