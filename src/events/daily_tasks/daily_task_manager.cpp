/*
 * Keeps the day's tasks, their progress and their payment in preferences, so that all of it
 * survives a restart. A reset chooses the phase, clears yesterday's state and pins the remote
 * parameters; AddTaskProgress then raises the counts, and Collect pays for what has been completed
 * since its last call. Two phase counters drive the claims: the tasks completed so far, and how
 * many of those the last Collect had seen. The panel and the menu button each have their own
 * record of the progress they have shown.
 */
#include "events/daily_tasks/daily_task_manager.h"

#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "economy/rewards/reward_text.h"
#include "economy/schedule/level_event_service.h"
#include "events/shared/event_parameters.h"
#include "payloads/economy.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using Prefs = PlayerPrefsManager;

constexpr int REMINDER_ID_SUFFIX = 1001;
constexpr int REMINDER_HOUR = 14;

// GetCurrentPhase answers a reference, so its fallback has to outlive the call.
const DailyTaskPhase NO_PHASE;

DateTime TodaysReminderTime() { return DateTimeExtensions::Today().AddHours(REMINDER_HOUR); }

// Answers the coins among the rewards.
int Pay(const Rewards& rewards) {
  // DailyTaskProgressCounter hears this event as well, but passes it over because its reason is
  // not COIN_WORD.
  Fire(CurrencyIncreaseEvent{{rewards, CurrencyIncreaseReason::DAILY_TASK}});
  return CountCoins(rewards);
}

}  // namespace

DailyTaskManager::DailyTaskManager() : _reminder(REMINDER_ID_SUFFIX) {
  // Has to come first, since migrated progress decides below whether the pinned parameters are
  // read back.
  _store.MigrateLegacy();
  if (_store.progress.AnyPositive()) {
    _parameters = ParsePinnedEventParameters(DAILY_TASK_CACHED_RC, ParseDailyTaskParameters);
  }
  _shouldKeepOpen = _parameters.has_value();
  if (!_parameters) PinRemoteParameters();
  // Runs after the parameters are loaded, because it judges by the outgoing day's tasks whether
  // the next phase is due.
  ResetDailyTask();
}

bool DailyTaskManager::IsDailyTaskAvailable() const {
  if (!_parameters) return false;
  return _shouldKeepOpen ||
         (_parameters->isActive && Service<LevelEventService>().HasPlayerReached(LevelEvent::DAILY_TASK));
}

void DailyTaskManager::ResetDailyTask() {
  if (IsTodayLastSavedDay()) return;
  // The last phase repeats: of 3 phases, index 1 leads to 2, and index 2 gives 3, which is clamped
  // back to 2.
  const int nextPhase = ClampPhaseIndex(Prefs::GetInt(DAILY_TASK_CURRENT_PHASE)) + 1;
  Prefs::SetInt(DAILY_TASK_CURRENT_PHASE, AllQuestsCompleted() ? ClampPhaseIndex(nextPhase) : 0);
  Prefs::SetInt(DAILY_TASK_LAST_ACTIVE_DAY, DateTimeExtensions::Today().DayOfYear());
  Prefs::SetInt(DAILY_TASK_PHASE_PROGRESS, 0);
  Prefs::SetInt(DAILY_TASK_PREVIOUS_PHASE_PROGRESS, 0);
  _claimedTimeThreshold.Clear();
  // Only now may the progress go, since AllQuestsCompleted has read it above.
  _store.ClearAll();
  // Dropped before the availability check below, so that the new day is judged by its own
  // parameters and the player's level.
  _shouldKeepOpen = false;
  PinRemoteParameters();
  if (IsDailyTaskAvailable()) SetDailyTaskNotification();
}

bool DailyTaskManager::AllQuestsCompleted() const {
  return std::ranges::all_of(GetDailyTasks(),
                             [this](const DailyTask& task) { return GetProgress(task) >= task.target; });
}

void DailyTaskManager::AddTaskProgress(const DailyTask& task, int amount) {
  const int missing = task.target - GetProgress(task);
  if (amount <= 0 || missing <= 0 || !IsDailyTaskAvailable()) return;
  // With target 5 and progress 3, an amount of 4 covers the missing 2: the task counts as
  // completed and is stored as 5. Later calls find nothing missing and return early, so it is not
  // counted twice.
  if (amount >= missing) Prefs::IncreaseInt(DAILY_TASK_PHASE_PROGRESS);
  _store.progress.Set(task.TaskId(), GetProgress(task) + std::min(amount, missing));
  _reminder.Cancel(TodaysReminderTime());
  _shouldKeepOpen = true;
}

// The count is taken as given, whatever the tasks had done before, so that a tester can set the phase bar directly.
void DailyTaskManager::CheatProgress(int tasksToFinishCount) {
  Prefs::SetInt(DAILY_TASK_PHASE_PROGRESS, tasksToFinishCount);
  _shouldKeepOpen = true;
  for (const DailyTask& task : GetDailyTasks()) {
    // Writes the progress directly, since AddTaskProgress would raise the phase count again. With
    // a count of 2, the third task sees 0 and keeps its progress.
    if (tasksToFinishCount-- > 0) _store.progress.Set(task.TaskId(), task.target);
  }
}

bool DailyTaskManager::AnyClaimAvailable() const {
  // Turns false after Collect, which levels the two counters, until another task is completed.
  return Prefs::GetInt(DAILY_TASK_PHASE_PROGRESS) > Prefs::GetInt(DAILY_TASK_PREVIOUS_PHASE_PROGRESS);
}

bool DailyTaskManager::IsDailyTaskFirstClaimPushPopupAvailable() const {
  return _parameters && AnyClaimAvailable() && !Prefs::GetBool(DAILY_TASK_POPUP_PUSH);
}

DailyTaskReport DailyTaskManager::Collect() {
  DailyTaskReport report{.shownPhaseProgress = Prefs::GetInt(DAILY_TASK_PREVIOUS_PHASE_PROGRESS),
                         .phaseProgress = Prefs::GetInt(DAILY_TASK_PHASE_PROGRESS),
                         .phaseReward = GetCurrentPhase().reward};
  for (const DailyTask& task : GetDailyTasks()) {
    const DailyTaskStatus status{task, _store.shownInPanel.Get(task.TaskId()), GetProgress(task)};
    // Stored after the status has taken the old value, so the row can still start from it. Another
    // Collect finds no new progress and does not pay this task again.
    _store.shownInPanel.Set(task.TaskId(), status.progress);
    if (status.IsNewlyCompleted()) report.coinsPaid += Pay({{ItemType::COIN, task.coinReward}});
    report.tasks.push_back(status);
  }

  Prefs::SetInt(DAILY_TASK_PREVIOUS_PHASE_PROGRESS, report.phaseProgress);
  if (report.phaseProgress < report.TaskCount()) return report;
  // True just for the call that reaches the full count: 2 shown and 3 completed of 3 pays, while 3
  // shown does not. Without tasks, 0 < 0 pays nothing.
  report.isPhaseRewardPaid = report.shownPhaseProgress < report.TaskCount();
  if (report.isPhaseRewardPaid) report.coinsPaid += Pay(report.phaseReward);
  // Keeps the time of the first full collection, so that opening the panel again does not restart
  // the wait.
  if (!_claimedTimeThreshold.IsSet()) _claimedTimeThreshold.Set();
  return report;
}

int DailyTaskManager::GetButtonProgressDifference() const {
  int sum = 0;
  for (const DailyTask& task : GetDailyTasks()) {
    // Progress 5 with target 3 and 1 shown adds 2. A task that has shown more than it now counts
    // adds 0 instead of lowering the others' sum.
    sum += std::max(std::min(GetProgress(task), task.target) - _store.shownOnButton.Get(task.TaskId()), 0);
  }
  return sum;
}

void DailyTaskManager::UpdateAllLastSeenProgressOnMenuOfTask() {
  for (const DailyTask& task : GetDailyTasks()) _store.shownOnButton.Set(task.TaskId(), GetProgress(task));
}

bool DailyTaskManager::IsTodayLastSavedDay() const {
  return Prefs::GetInt(DAILY_TASK_LAST_ACTIVE_DAY) == DateTimeExtensions::Today().DayOfYear();
}

int DailyTaskManager::ClampPhaseIndex(int index) const {
  return _parameters ? std::clamp(index, 0, static_cast<int>(_parameters->phases.size()) - 1) : 0;
}

const DailyTaskPhase& DailyTaskManager::GetCurrentPhase() const {
  // Clamps again on reading, since the index was stored under the previous day's parameters and
  // today's may have fewer phases.
  return _parameters ? _parameters->phases[ClampPhaseIndex(Prefs::GetInt(DAILY_TASK_CURRENT_PHASE))] : NO_PHASE;
}

void DailyTaskManager::PinRemoteParameters() {
  // Uses the key that the constructor reads back, so that a restart after some progress finds the
  // same tasks.
  _parameters = PinEventParameters(RC::daily_task_parameter_v3, DAILY_TASK_CACHED_RC, ParseDailyTaskParameters);
}

void DailyTaskManager::SetDailyTaskNotification() const {
  // A reset on Monday sets it for Tuesday at 14:00, and the first progress made on Tuesday cancels
  // that very time.
  _reminder.Schedule(fmt::format("📋 {} ✨", Localize("newDailyQuestReadyHeaderText")),
                     fmt::format("{} ⏳ 🌸", Localize("newDailyQuestReadyInfoText")), TodaysReminderTime().AddDays(1));
}

}  // namespace loramel
