/*
 * Keeps a record that is shared with its readers, and a clock that runs while _runningSince holds
 * a time. Losing the focus or quitting stops the clock and stores the record in the slot of the
 * game mode; regaining the focus starts it again. OnLevelCreated comes first, and LevelSaveExists
 * after it, because that compares the stored record's level with the new one's.
 */
#include "level/statistics/level_statistic_submodule.h"

#include <cmath>

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_serialized_data_handler.h"
#include "core/services/game_loop.h"
#include "core/services/service_locator.h"

namespace loramel {

LORAMEL_JSON_RECORD(StatisticDataEntry, entryValue, entryTime)
LORAMEL_JSON_RECORD(LevelStatisticSaveData, level, timeSpentInSeconds, wordFailCount, wordEntries, extraWordEntries,
                    buttonEntries)

namespace {

PlayerPrefsSerializedDataHandler<LevelStatisticSaveData> SlotOf(GameMode mode) {
  return PlayerPrefsSerializedDataHandler<LevelStatisticSaveData>(
      mode == GameMode::DAILY ? PlayerPrefKeys::DAILY_LEVEL_STATISTIC_SAVE_DATA
                              : PlayerPrefKeys::NORMAL_LEVEL_STATISTIC_SAVE_DATA);
}

// In hundredths, and nothing when the clock has been set back.
float SecondsSince(DateTime start) {
  const double seconds = std::max((DateTimeExtensions::Now() - start).TotalSeconds(), 0.0);
  // 12.3456 becomes 1234.56, is rounded to 1235 and returned as 12.35.
  return static_cast<float>(std::nearbyint(seconds * 100) / 100);
}

}  // namespace

void LevelStatisticSubmodule::OnLevelCreated(std::string level, GameMode mode) {
  // A new object rather than a cleared one, so whoever still holds the last level's record keeps
  // it unchanged.
  _saveData = std::make_shared<LevelStatisticSaveData>(LevelStatisticSaveData{.level = std::move(level)});
  _mode = mode;
  _runningSince = DateTimeExtensions::Now();

  _whilePlayed.CancelAll();
  auto& loop = Service<GameLoop>();
  loop.SubscribeApplicationQuit(_whilePlayed, [this] { PauseAndSave(); });
  loop.SubscribeApplicationFocusOut(_whilePlayed, [this] { PauseAndSave(); });
  loop.SubscribeApplicationFocusIn(_whilePlayed, [this] { Resume(); });
}

void LevelStatisticSubmodule::LevelSaveExists() {
  // A game that was killed has left an earlier level's record behind.
  auto stored = SlotOf(_mode).Load();
  // Written into the same object, so pointers already handed out see it. The clock runs on, and
  // its time comes on top of the stored total.
  if (stored && stored->level == _saveData->level) *_saveData = std::move(*stored);
}

void LevelStatisticSubmodule::OnLevelEnd() {
  StopClock();
  // Without this, regaining the focus would start the clock of a finished level again.
  _whilePlayed.CancelAll();
}

void LevelStatisticSubmodule::OnWordFound(int wordIndex) {
  _saveData->wordEntries.push_back({std::to_string(wordIndex), GetTimeSpentSinceLevelStartInSeconds()});
}

void LevelStatisticSubmodule::Leave() {
  PauseAndSave();
  _whilePlayed.CancelAll();
}

void LevelStatisticSubmodule::Resume() {
  if (!_runningSince) _runningSince = DateTimeExtensions::Now();
}

void LevelStatisticSubmodule::PauseAndSave() {
  // Also keeps Leave from storing the record once OnLevelEnd has stopped the clock.
  if (!_runningSince) return;
  StopClock();
  SlotOf(_mode).Save(*_saveData);
}

void LevelStatisticSubmodule::StopClock() {
  // Taken while _runningSince is still set, or the running stretch would be lost.
  _saveData->timeSpentInSeconds = GetTimeSpentSinceLevelStartInSeconds();
  _runningSince.reset();
}

float LevelStatisticSubmodule::GetTimeSpentSinceLevelStartInSeconds() const {
  return _saveData->timeSpentInSeconds + (_runningSince ? SecondsSince(*_runningSince) : 0);
}

void LevelStatisticSubmodule::AddButtonEntry(const char* indicator) {
  _saveData->buttonEntries.push_back({indicator, GetTimeSpentSinceLevelStartInSeconds()});
}

}  // namespace loramel
