#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/clock/date_time.h"
#include "core/modules/submodule.h"
#include "payloads/game_modes.h"
#include "payloads/level_statistics.h"

namespace loramel {

// Records how a level or a part of the daily puzzle is played: the time spent, and when each word was found and each
// button used.
//
// Time counts only while the board is on screen and the game has the focus. The record of an unfinished level is stored
// whenever that stops, and is taken up again with the level's save.
class LevelStatisticSubmodule final : public Submodule {
 public:
  static constexpr const char* SHUFFLE_INDICATOR = "s";
  static constexpr const char* HINT_INDICATOR = "h";
  static constexpr const char* SECOND_HINT_INDICATOR = "p";
  static constexpr const char* INGAME_RWD_INDICATOR = "r";

  // Starts an empty record.
  void OnLevelCreated(std::string level, GameMode mode);
  // The level goes on from a save, so its stored record takes the empty one's place.
  void LevelSaveExists();
  void OnLevelEnd();

  void OnWordFound(int wordIndex);
  void OnWordFailed() { ++_saveData->wordFailCount; }
  void OnExtraWordFound() { _saveData->extraWordEntries.push_back(GetTimeSpentSinceLevelStartInSeconds()); }
  void OnHintUsed() { AddButtonEntry(HINT_INDICATOR); }
  void OnSecondHintUsed() { AddButtonEntry(SECOND_HINT_INDICATOR); }
  void ShuffleButtonClicked() { AddButtonEntry(SHUFFLE_INDICATOR); }
  void OnRewardedButtonClicked() { AddButtonEntry(INGAME_RWD_INDICATOR); }

  std::shared_ptr<const LevelStatisticSaveData> SaveData() const { return _saveData; }

 private:
  void OnReset() override { Leave(); }
  void OnDestroy() override { Leave(); }

  void Leave();
  void Resume();
  void PauseAndSave();
  void StopClock();
  float GetTimeSpentSinceLevelStartInSeconds() const;
  void AddButtonEntry(const char* indicator);

  std::shared_ptr<LevelStatisticSaveData> _saveData = std::make_shared<LevelStatisticSaveData>();
  GameMode _mode = GameMode::NORMAL;
  // Since when the time has not been added to the record. Empty while the clock stands.
  std::optional<DateTime> _runningSince;
  Scope _whilePlayed;
};

}  // namespace loramel
