/*
 * Stores in the player prefs the played-level count at which an intro was last shown, so a return
 * to the same level compares equal and the next level does not.
 */
#include "level/intro/level_intro_history.h"

#include "core/prefs/player_prefs_manager.h"
#include "level/header/level_type_look.h"

namespace loramel {
namespace {

// Counters of 8 and 3 give 7 + 2 = 9.
int GetPlayedLevelCount() {
  return PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL) - 1 +
         (PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL) - 1);
}

}  // namespace

bool IsLevelTypeIntroAlreadyShownThisLevel() {
  return PlayerPrefsManager::GetInt(PlayerPrefKeys::LAST_HEADER_SHINE_LEVEL) == GetPlayedLevelCount();
}

void MarkLevelTypeIntroShown() {
  PlayerPrefsManager::SetInt(PlayerPrefKeys::LAST_HEADER_SHINE_LEVEL, GetPlayedLevelCount());
}

bool HasIntroPopup(LevelType type) { return !LookOf(type).icon.empty(); }

}  // namespace loramel
