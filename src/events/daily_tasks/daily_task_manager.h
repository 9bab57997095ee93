#pragma once

#include "engine/base/owner.h"
#include "events/daily_tasks/daily_task.h"
#include "events/daily_tasks/daily_task_progress_store.h"
#include "events/shared/claimed_time_threshold.h"
#include "events/shared/event_reminder.h"

namespace loramel {

// What has happened to a task since the panel last showed it.
struct DailyTaskStatus {
  DailyTask task;
  int shownProgress = 0;
  int progress = 0;

  bool HasProgressed() const { return progress > shownProgress; }
  bool IsNewlyCompleted() const { return HasProgressed() && progress >= task.target; }
  bool WasCompleted() const { return !HasProgressed() && progress >= task.target; }
};

// All that one opening of the panel has to show. What it earns has been paid.
struct DailyTaskReport {
  std::vector<DailyTaskStatus> tasks;
  // Completed tasks, at the last opening and now.
  int shownPhaseProgress = 0;
  int phaseProgress = 0;
  Rewards phaseReward;
  bool isPhaseRewardPaid = false;
  // Of the tasks and of the phase reward together.
  int coinsPaid = 0;

  int TaskCount() const { return static_cast<int>(tasks.size()); }
};

// The day's tasks. Completing them all leads to the next phase tomorrow; any other day leads back to the first.
//
// A day on which the player has made progress keeps its tasks and stays open to its end, whatever the remote value
// says by then. Rewards that have not been collected by midnight are gone.
class DailyTaskManager : public Owner {
 public:
  // Starts a new day if one is due.
  DailyTaskManager();

  bool IsDailyTaskAvailable() const;
  // Everything was collected two hours ago or more.
  bool IsDailyTaskFinished() const { return AllQuestsCompleted() && _claimedTimeThreshold.HasPassed(); }
  bool CheckDailyTaskResetStatus() const { return IsDailyTaskAvailable() && !IsTodayLastSavedDay(); }
  // Does nothing on the day of the last reset.
  void ResetDailyTask();

  const std::vector<DailyTask>& GetDailyTasks() const { return GetCurrentPhase().tasks; }
  int GetProgress(const DailyTask& task) const { return _store.progress.Get(task.TaskId()); }
  bool AllQuestsCompleted() const;
  // Stops at the target, and does nothing while the tasks are unavailable.
  void AddTaskProgress(const DailyTask& task, int amount);
  // For the debug panel: this many tasks count as completed today, and the first of them as many reach their targets.
  void CheatProgress(int tasksToFinishCount);

  bool AnyClaimAvailable() const;
  bool IsDailyTaskFirstClaimPushPopupAvailable() const;
  // Pays whatever has been earned and counts all progress as shown in the panel.
  DailyTaskReport Collect();

  // The sum of what the menu button has yet to show.
  int GetButtonProgressDifference() const;
  void UpdateAllLastSeenProgressOnMenuOfTask();
  void OnButtonSetActive() { _shouldKeepOpen = true; }

 private:
  bool IsTodayLastSavedDay() const;
  int ClampPhaseIndex(int index) const;
  const DailyTaskPhase& GetCurrentPhase() const;
  void PinRemoteParameters();
  void SetDailyTaskNotification() const;

  DailyTaskProgressStore _store;
  // Nothing on a day whose remote value is malformed.
  std::optional<DailyTaskParameters> _parameters;
  bool _shouldKeepOpen = false;
  ClaimedTimeThreshold _claimedTimeThreshold{PlayerPrefKeys::DAILY_TASK_CLAIMED_TIME_THRESHOLD};
  EventReminder _reminder;
};

}  // namespace loramel
