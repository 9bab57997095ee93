/*
 * Keeps the daily puzzle's due part and reward progress in stored settings, with the reward phases
 * and the selected one held in memory by a lazily made service. Each solved part goes through
 * OnLevelEnd, and the second one raises the progress. FindOpenMilestone sets that progress against
 * the last claimed threshold, and the claim and bar queries build on its answer. Once a phase is
 * used up, IncreasePhaseCount moves on and takes the claimed part off the progress.
 */
#include "daily/bookkeeping/daily_game_menu_manager.h"

#include <algorithm>

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/services/service_locator.h"
#include "daily/bookkeeping/daily_calendar.h"
#include "economy/daily_flowers/daily_flower_service.h"
#include "economy/daily_flowers/daily_phases.h"
#include "economy/schedule/level_event_service.h"
#include "payloads/daily.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

// Month 0 means that no date was stored yet, which counts as this month.
bool WasStartedThisMonth() {
  const int month = PlayerPrefsManager::GetInt(DAILY_LAST_PLAYED_MONTH);
  return month == 0 || month == DateTimeExtensions::Now().Month();
}

void MoveToNextEntry() {
  PlayerPrefsManager::SetInt(DAILY_STAGE_INDEX, 0);
  PlayerPrefsManager::IncreaseInt(DAILY_LEVEL_COUNTER);
}

// At stage 0 nothing is half done, so there is nothing to drop. The month is compared as well as
// the day, or a part begun on 5 May would pass for today's on 5 June. Dropping turns counter 7,
// stage 1 into counter 8, stage 0.
void DropStaleSecondPart() {
  if (PlayerPrefsManager::GetInt(DAILY_STAGE_INDEX) == 0) return;
  const bool wasStartedToday =
      WasStartedThisMonth() && PlayerPrefsManager::GetInt(DAILY_LAST_PLAYED_DAY) == DateTimeExtensions::Now().Day();
  if (!wasStartedToday) MoveToNextEntry();
}

// The reward phases, read at the manager's first use in a run.
class RewardPhases {
 public:
  // The phases are already read here, since member initializers run before this body, and Select
  // needs them for its range.
  RewardPhases() {
    Select(PlayerPrefsManager::GetInt(DAILY_PROGRESS_PHASE));
    daily_calendar::RollMonth();
    DropStaleSecondPart();
  }

  const std::vector<DailyPhase>& GetAll() const { return _phases; }
  const DailyPhase& GetCurrent() const { return _phases[_current]; }

  // Holds the phase within the list and stores the result: with three phases, asking for 3 gives
  // 2. This is what makes the last phase repeat. The list must not be empty.
  void Select(int phase) {
    _current = std::clamp(phase, 0, static_cast<int>(_phases.size()) - 1);
    PlayerPrefsManager::SetInt(DAILY_PROGRESS_PHASE, _current);
  }

 private:
  std::vector<DailyPhase> _phases = ReadDailyPhases();
  int _current = 0;
};

// Owns the restore subscription, as the manager has only static methods. It is kept apart from
// RewardPhases so that listening does not set off the first use.
struct RestoreListener : Owner {};

RewardPhases& Phases() { return LazyService<RewardPhases>(); }
void InitializeOnce() { Phases(); }

// Null when every milestone is reached and claimed.
const Milestone* FindOpenMilestone() {
  // A milestone is settled only when it is both reached and claimed, hence the smaller value. With
  // thresholds 5 and 10 and progress 7, the open one is 5 while nothing is claimed, and 10 once 5
  // is claimed.
  const int settled = std::min(PlayerPrefsManager::GetInt(DAILY_CURRENT_PROGRESS),
                               PlayerPrefsManager::GetInt(DAILY_LAST_REWARD_CLAIMED_PROGRESS));
  for (const Milestone& milestone : Phases().GetCurrent()) {
    if (milestone.threshold > settled) return &milestone;
  }
  return nullptr;
}

// Replays the total through the phases, taking off each finished phase's last threshold. With
// thresholds 5 and 10 in every phase, a total of 17 ends in the second phase with progress 7. Its
// last claimed threshold becomes 5, so milestones already reached do not come up for claiming
// again.
void RestoreProgress(int totalPlayedDaily) {
  const std::vector<DailyPhase>& phases = Phases().GetAll();
  int progress = totalPlayedDaily;
  for (int phase = 0; phase < std::ssize(phases); ++phase) {
    const DailyPhase& milestones = phases[phase];
    const auto ahead =
        std::ranges::find_if(milestones, [&](const Milestone& milestone) { return progress < milestone.threshold; });
    if (ahead != milestones.end()) {
      Phases().Select(phase);
      PlayerPrefsManager::SetInt(DAILY_CURRENT_PROGRESS, progress);
      PlayerPrefsManager::SetInt(DAILY_PREVIOUS_PROGRESS, progress);
      PlayerPrefsManager::SetInt(DAILY_LAST_REWARD_CLAIMED_PROGRESS,
                                 ahead == milestones.begin() ? 0 : std::prev(ahead)->threshold);
      return;
    }
    if (milestones.empty()) continue;
    // Of a finished phase only the last milestone's flowers are set again; its other rewards are
    // passed over.
    for (const auto& [itemType, amount] : milestones.back().rewards) {
      if (itemType == ItemType::DAILY_FLOWER) Service<DailyFlowerService>().SetDailyFlowerPrefs(amount);
    }
    progress -= milestones.back().threshold;
  }
}

}  // namespace

void DailyGameMenuManager::ListenForRestore() {
  Subscribe<DailyProgressRestoredEvent>(
      RegisterService<RestoreListener>(),
      [](const DailyProgressRestoredEvent& event) { LoginLoadAction(event.totalPlayedDaily, event.dailyMonthData); });
}

bool DailyGameMenuManager::IsDailyGameAvailable() {
  InitializeOnce();
  return PlayerPrefsManager::GetInt(PLAYER_LEVEL) >=
         Service<LevelEventService>().GetEventsFirstAppearLevel(LevelEvent::DAILY);
}

DailyLevelIndex DailyGameMenuManager::GetDailyLevelIndexTuple() {
  InitializeOnce();
  return {PlayerPrefsManager::GetInt(DAILY_LEVEL_COUNTER), PlayerPrefsManager::GetInt(DAILY_STAGE_INDEX)};
}

int DailyGameMenuManager::GetStageIndex() { return GetDailyLevelIndexTuple().stageIndex; }

void DailyGameMenuManager::SetLastPlayedDate() {
  InitializeOnce();
  const DateTime now = DateTimeExtensions::Now();
  PlayerPrefsManager::SetInt(DAILY_LAST_PLAYED_DAY, now.Day());
  PlayerPrefsManager::SetInt(DAILY_LAST_PLAYED_MONTH, now.Month());
}

// The first use in a run has already done this, so the second call matters when the day changes
// while the game is running.
void DailyGameMenuManager::HandleLastPlayedDay() {
  InitializeOnce();
  DropStaleSecondPart();
}

void DailyGameMenuManager::OnLevelEnd() {
  InitializeOnce();
  PlayerPrefsManager::IncreaseInt(DAILY_STAGE_INDEX);
  // Stage 1 means that only the first part is solved; stage 2 completes the puzzle.
  if (GetStageIndex() < DAILY_MAX_STAGE) return;

  // A puzzle begun last month has no day in this month's calendar, but still counts towards the rewards.
  daily_calendar::RollMonth();
  if (WasStartedThisMonth()) daily_calendar::MarkPlayed(PlayerPrefsManager::GetInt(DAILY_LAST_PLAYED_DAY));
  PlayerPrefsManager::IncreaseInt(DAILY_TOTAL_FINISHED_COUNT);
  PlayerPrefsManager::IncreaseInt(DAILY_CURRENT_PROGRESS);
  // Comes before the event, so that its listeners already find the next entry at stage 0.
  MoveToNextEntry();
  Fire<DailyPuzzleFinishedEvent>();
}

bool DailyGameMenuManager::IsDailyGamePlayedInSpecificDate(int day) {
  InitializeOnce();
  return daily_calendar::IsPlayed(day);
}

bool DailyGameMenuManager::IsDailyGamePlayedToday() {
  return IsDailyGamePlayedInSpecificDate(DateTimeExtensions::Now().Day());
}

std::vector<int> DailyGameMenuManager::GetRewardProgressList() {
  std::vector<int> thresholds;
  for (const Milestone& milestone : Phases().GetCurrent()) thresholds.push_back(milestone.threshold);
  return thresholds;
}

std::vector<RewardInfo> DailyGameMenuManager::GetRewardInfoList() {
  std::vector<RewardInfo> rewards;
  for (const Milestone& milestone : Phases().GetCurrent())
    rewards.push_back({milestone.rewards, CurrencyIncreaseReason::DAILY});
  return rewards;
}

bool DailyGameMenuManager::IsRewardClaimAvailable() {
  const Milestone* milestone = FindOpenMilestone();
  return milestone && milestone->threshold <= PlayerPrefsManager::GetInt(DAILY_CURRENT_PROGRESS);
}

// With the open milestone at 10, progress 7 gives 7 and progress 12 gives 10.
int DailyGameMenuManager::GetCurrentRewardProgress() {
  const Milestone* milestone = FindOpenMilestone();
  return milestone ? std::min(milestone->threshold, PlayerPrefsManager::GetInt(DAILY_CURRENT_PROGRESS)) : 0;
}

int DailyGameMenuManager::GetCurrentRewardIndex() {
  const Milestone* milestone = FindOpenMilestone();
  // The milestone points into the current phase's own array, so its distance from the start is its
  // index.
  return milestone ? static_cast<int>(milestone - Phases().GetCurrent().data()) : 0;
}

void DailyGameMenuManager::SetDailyLastClaimedProgress(int threshold) {
  InitializeOnce();
  PlayerPrefsManager::SetInt(DAILY_LAST_REWARD_CLAIMED_PROGRESS, threshold);
}

void DailyGameMenuManager::ResetPhase() { Phases().Select(0); }

void DailyGameMenuManager::IncreasePhaseCount() {
  RewardPhases& phases = Phases();
  phases.Select(PlayerPrefsManager::GetInt(DAILY_PROGRESS_PHASE) + 1);
  // Must come before the claimed threshold is cleared below: progress 12 with 10 claimed leaves 2
  // for the next phase.
  PlayerPrefsManager::DecreaseInt(DAILY_CURRENT_PROGRESS,
                                  PlayerPrefsManager::GetInt(DAILY_LAST_REWARD_CLAIMED_PROGRESS));
  PlayerPrefsManager::SetInt(DAILY_PREVIOUS_PROGRESS, 0);
  PlayerPrefsManager::SetInt(DAILY_LAST_REWARD_CLAIMED_PROGRESS, 0);
}

void DailyGameMenuManager::LoginLoadAction(int totalPlayedDaily, std::string_view dailyMonthData) {
  InitializeOnce();
  // Comes first, because RestoreProgress sets flowers again for the phases it passes.
  Service<DailyFlowerService>().ForgetClaimedFlowers();
  daily_calendar::Restore(dailyMonthData);
  RestoreProgress(totalPlayedDaily);
}

}  // namespace loramel
