/*
 * Decides from the remote parameters and the player's saved level, coins and shown flag whether
 * the gift is on offer. The parameters are parsed anew on each call, so an answer can change with
 * the remote value.
 */
#include "events/welcome_gift/welcome_gift_manager.h"

#include <limits>

#include "economy/schedule/level_event_service.h"
#include "events/shared/event_parameters.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

struct Parameters {
  bool isActive = false;
  int finishingLevel = 0;
  int minimumCoinCount = 0;
  int coinAmount = 0;
};

// Inactive when the remote value is malformed.
Parameters ReadParameters() {
  const auto parse = [](const JsonObject& value) {
    return Parameters{.isActive = value.Flag("isActive"),
                      .finishingLevel = value.Int("finishing_level"),
                      .minimumCoinCount = value.Int("minimum_coin_count"),
                      .coinAmount = value.Int("coin_amount", 0, std::numeric_limits<int>::max())};
  };
  return ParseEventParameters(RC::welcome_gift_parameter_v2, parse).value_or(Parameters());
}

}  // namespace

bool WelcomeGiftManager::IsWelcomeGiftPopupAvailable() {
  // The saved flag and the level event come first, so the remote value is not parsed when either
  // of them already rules the gift out.
  if (IsWelcomeGiftShown() || !Service<LevelEventService>().HasPlayerReached(LevelEvent::WELCOME_GIFT_POPUP)) {
    return false;
  }
  // The level limit is exclusive and the coin limit inclusive: with limits of 20 and 50, level 19
  // with 50 coins qualifies, while level 20 or 51 coins does not.
  const Parameters parameters = ReadParameters();
  // A gift of no coins is none.
  return parameters.isActive && parameters.coinAmount > 0 &&
         PlayerPrefsManager::GetInt(PLAYER_LEVEL) < parameters.finishingLevel &&
         PlayerPrefsManager::GetInt(COIN) <= parameters.minimumCoinCount;
}

int WelcomeGiftManager::GetWelcomeGiftCoinRewardAmount() { return ReadParameters().coinAmount; }

bool WelcomeGiftManager::IsWelcomeGiftShown() { return PlayerPrefsManager::GetBool(WELCOME_GIFT_SHOWN); }

void WelcomeGiftManager::SetWelcomeGiftShown(bool isShown) { PlayerPrefsManager::SetBool(WELCOME_GIFT_SHOWN, isShown); }

}  // namespace loramel
