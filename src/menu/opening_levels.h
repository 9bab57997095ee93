#pragma once

#include "core/prefs/player_prefs_manager.h"

namespace loramel {

// Where the player stands to the opening levels, which slide into each other without a visit to the menu. The first
// sight of the menu after them is made special: the flower shoots up into full bloom.
struct OpeningLevels {
  static constexpr int LAST_TUTORIAL_PHASE_LEVEL = 6;

  bool AreOver() const { return playerLevel > lastContinuousLevel; }
  bool HaveJustEnded() const { return playerLevel == lastContinuousLevel + 1; }
  // The flower is shown further grown than the player has earned.
  bool IsTutorialPhase() const {
    return AreOver() && playerLevel <= LAST_TUTORIAL_PHASE_LEVEL && playerLevel != 1 && lastContinuousLevel != 1;
  }

  int playerLevel = PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL);
  int lastContinuousLevel = PlayerPrefsManager::GetInt(PlayerPrefKeys::LAST_CONTINIOUS_LEVEL);
};

}  // namespace loramel
