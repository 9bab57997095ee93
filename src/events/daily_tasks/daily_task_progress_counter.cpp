/*
 * Listens to game events and passes them to the manager as progress. Words are matched by the task
 * itself, and the other events by task type through Advance. The type of the level created last is
 * remembered, because found words and earned coins are judged by it.
 */
#include "events/daily_tasks/daily_task_progress_counter.h"

#include "core/services/event_bus.h"
#include "economy/rewards/reward_text.h"
#include "events/daily_tasks/daily_task_manager.h"
#include "payloads/daily.h"
#include "payloads/economy.h"
#include "payloads/level.h"
#include "payloads/platform.h"

namespace loramel {

DailyTaskProgressCounter::DailyTaskProgressCounter(DailyTaskManager& manager) : _manager(manager) {
  Subscribe<LevelCreatedEvent>(*this, [this](const LevelCreatedEvent& event) { _currentLevelType = event.levelType; });
  Subscribe<LevelCompletedEvent>(*this, &DailyTaskProgressCounter::OnLevelEnd);
  Subscribe<WordFoundEvent>(*this, &DailyTaskProgressCounter::OnWordFound);
  Subscribe<CurrencyIncreaseEvent>(*this, &DailyTaskProgressCounter::OnCurrencyIncrease);
  Subscribe<SectionCompleteEvent>(*this, [this] { Advance(DailyTaskType::FLOWER); });
  Subscribe<DailyFlowerClaimedEvent>(*this, [this] { Advance(DailyTaskType::FLOWER); });
  Subscribe<RewardedPrizeClaimEvent>(*this, [this] { Advance(DailyTaskType::REWARDED); });
}

void DailyTaskProgressCounter::OnLevelEnd(const LevelCompletedEvent& event) {
  Advance(DailyTaskType::LEVEL);
  // A hard level counts for both kinds of task.
  if (event.levelType == LevelType::HARD) Advance(DailyTaskType::HARD_LEVEL);
}

void DailyTaskProgressCounter::OnWordFound(const WordFoundEvent& event) {
  for (const DailyTask& task : _manager.GetDailyTasks()) {
    // One word can advance several tasks. AddTaskProgress leaves the list itself unchanged, so
    // looping over it meanwhile works.
    if (task.CountsWord(event, _currentLevelType == LevelType::HARD)) _manager.AddTaskProgress(task, 1);
  }
}

void DailyTaskProgressCounter::OnCurrencyIncrease(const CurrencyIncreaseEvent& event) {
  const RewardInfo& info = event.rewardInfo;
  if (_currentLevelType == LevelType::HARD && info.currencyChangeReason == CurrencyIncreaseReason::COIN_WORD) {
    // Advances by the number of coins, not by one; an amount of 0 is ignored by the manager.
    Advance(DailyTaskType::HARD_COIN, CountCoins(info.rewards));
  }
}

void DailyTaskProgressCounter::Advance(DailyTaskType type, int amount) {
  for (const DailyTask& task : _manager.GetDailyTasks()) {
    // A task with a parameter is left out, since nothing here compares the parameter with the
    // event.
    if (task.taskType == type && task.param.empty()) _manager.AddTaskProgress(task, amount);
  }
}

}  // namespace loramel
