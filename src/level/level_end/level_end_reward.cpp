/*
 * Works out the coins owed, stores the amount and fires the grant; it reads the player level as
 * the next one to play, so it must run after the level is counted.
 */
#include "level/level_end/level_end_reward.h"

#include <limits>

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/level_progress_reward_ab_manager.h"
#include "payloads/economy.h"

namespace loramel {

void HandleLevelEndProgressAB() {
  if (!LevelProgressRewardABManager::IsCoinAnimationVariant()) return;
  const int64_t nextLevel = PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL);
  const int64_t levelAfterRun = PlayerPrefsManager::GetInt(PlayerPrefKeys::LAST_CONTINIOUS_LEVEL);
  if (nextLevel == levelAfterRun) return;

  // If levelAfterRun is 10, a next level of 11 pays for 10 levels and 12 pays for 1.
  const int64_t paidLevels = nextLevel == levelAfterRun + 1 ? levelAfterRun : 1;
  // Multiplied in 64 bits and clamped before the cast, so a large product cannot overflow the int.
  const int amount = static_cast<int>(std::clamp<int64_t>(
      paidLevels * LevelProgressRewardABManager::GetCoinAmountPerLevel(), 0, std::numeric_limits<int>::max()));
  PlayerPrefsManager::SetInt(PlayerPrefKeys::PENDING_LEVEL_END_REWARD_AMOUNT, amount);
  Fire(CurrencyIncreaseEvent{{{{ItemType::COIN, amount}}, CurrencyIncreaseReason::LEVEL_PROGRESS}});
}

}  // namespace loramel
