/*
 * Polls the live events from the game loop and turns what it finds into events on the bus. A frame
 * callback waits for the due time and then runs one tick, which visits the features in a fixed
 * order. The managers decide whether a feature is available or due for a reset; kept here are only
 * the due time, the weekend's last availability and the start of the next week. The game loop must
 * be registered before the constructor runs, and the managers before the first tick.
 */
#include "app/time_manager.h"

#include "core/clock/date_time_extensions.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "engine/base/time.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "events/daily_tasks/daily_task_manager.h"
#include "events/spin_wheel/spin_wheel_manager.h"
#include "events/weekend/weekend_event_manager.h"
#include "events/word_master/daily_word_master_quest_manager.h"
#include "payloads/competitive.h"
#include "payloads/events.h"

namespace loramel {
namespace {

constexpr double TICK_SECONDS = 1;

// The reset event is fired after the quest has been reset, and after the time change of the same
// tick. The daily tasks and the spin wheel follow the same order.
void TickWordMasterQuest() {
  auto& quest = Service<DailyWordMasterQuestManager>();
  if (!quest.IsDailyWordMasterQuestAvailable()) return;
  Fire<DailyWordMasterTimeChangeEvent>();
  if (!quest.CheckDailyWordMasterQuestResetStatus()) return;
  quest.ResetWordMasterQuest();
  Fire<DailyWordMasterQuestResetEvent>();
}

void TickDailyTasks() {
  auto& tasks = Service<DailyTaskManager>();
  if (!tasks.IsDailyTaskAvailable()) return;
  Fire<DailyTaskTimeChangeEvent>();
  if (!tasks.CheckDailyTaskResetStatus()) return;
  tasks.ResetDailyTask();
  Fire<DailyTaskResetEvent>();
}

void TickSpinWheel() {
  auto& wheel = Service<SpinWheelManager>();
  if (!wheel.IsSpinWheelAvailable()) return;
  Fire<SpinWheelTimeChangeEvent>();
  if (!wheel.CheckSpinWheelResetStatus()) return;
  wheel.ResetSpinWheel();
  Fire<SpinWheelResetEvent>();
}

// The finish repeats every second until the result has been shown and the match cleared.
void TickVersusEvent() {
  const auto& duel = Service<VersusEventManager>();
  if (!duel.HasMatch()) return;
  if (duel.IsMatchRunning()) {
    Fire<VersusEventTimeChangeEvent>();
  } else {
    Fire<VersusEventFinishEvent>();
  }
}

}  // namespace

TimeManager::TimeManager() {
  Service<GameLoop>().Subscribe(*this, [this](float) {
    if (Time::Now() < _updateTime) return;
    // Counted from now and not from the missed due time, so a long frame leads to one tick instead
    // of a burst. When the tick due at 10 comes at 13.5, the next is due at 14.5.
    _updateTime = Time::Now() + TICK_SECONDS;
    Tick();
  });
}

void TimeManager::Tick() {
  TickWordMasterQuest();
  TickDailyTasks();
  TickWeekendEvent();
  TickSpinWheel();
  TickVersusEvent();
  TickWeeklyContest();
}

void TimeManager::TickWeekendEvent() {
  auto& event = Service<WeekendEventManager>();
  // The reset goes first, so that the availability below is read from the state after it.
  if (event.CheckResetStatus()) {
    event.ResetEvent();
    Fire<WeekendEventResetEvent>();
  }
  const bool isAvailable = event.IsWeekendEventAvailable();
  const bool wasAvailable = std::exchange(_wasWeekendEventAvailable, isAvailable);
  if (isAvailable) Fire<WeekendEventTimeChangeEvent>();
  // After a pause or a slow frame no tick falls in the last second.
  if (isAvailable ? event.IsAboutToEnd() : wasAvailable) Fire<WeekendEventFinishEvent>();
}

void TimeManager::TickWeeklyContest() {
  if (DateTimeExtensions::Now().ToUnixTime() < _nextWeekStartTimestamp) return;
  // Moved on before the event is fired, so later ticks of the same week stop at the check above. A
  // clock that jumps three weeks ahead gives one event, not three.
  _nextWeekStartTimestamp = DateTimeExtensions::GetStartOfNextMonday().ToUnixTime();
  Fire<WeeklyContestWeekEndedEvent>();
}

}  // namespace loramel
