/*
 * Gives SetDefault a first value for each setting in one pass. Most of the values are constants,
 * but the three balances come from the remote economy object where it has the field, and the name
 * and avatar are produced anew on each call. The remote values therefore have to be readable
 * before this runs.
 */
#include "app/stored_defaults.h"

#include <limits>

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/utils/guest_name_generator.h"
#include "engine/base/random.h"

namespace loramel {
namespace {

constexpr int FIRST_AVATARS[] = {14, 16};
constexpr int NEVER = -1;

// The fallback serves only when the field is missing. A field that is there is read with a lower
// bound of 0, so no negative balance is asked for.
int InitialBalance(std::string_view field, int fallback) {
  const JsonObjectPtr economy = Remote(RC::game_economy_parameters);
  return economy->Find(field) ? economy->Int(field, 0, std::numeric_limits<int>::max()) : fallback;
}

}  // namespace

void WriteStoredDefaults() {
  using enum PlayerPrefKeys;
  for (const auto key : {MUSIC, NOTIFICATION, SOUND, HAPTIC, FIRST_OPEN}) PlayerPrefsManager::SetDefault(key, true);
  PlayerPrefsManager::SetDefault(PLAYER_LEVEL, 1);
  PlayerPrefsManager::SetDefault(LEGENDARY_PLAYER_LEVEL, 1);
  // The index has to be 0 or 1, as the array has two entries. A third avatar needs the bound
  // raised as well.
  PlayerPrefsManager::SetDefault(CURRENT_PROFILE_PICTURE_INDEX, FIRST_AVATARS[Random::Range(0, 2)]);
  PlayerPrefsManager::SetDefault(PROFILE_NAME, GenerateGuestName());
  PlayerPrefsManager::SetDefault(COIN, InitialBalance("initial_coin_count", 200));
  PlayerPrefsManager::SetDefault(HINT, InitialBalance("initial_hint_currency_count", 3));
  PlayerPrefsManager::SetDefault(SECOND_HINT, InitialBalance("initial_second_hint_currency_count", 3));
  PlayerPrefsManager::SetDefault(INGAME_REWARDED_APPEAR_DAILY_LEVEL, NEVER);
  PlayerPrefsManager::SetDefault(INGAME_REWARDED_APPEAR_NORMAL_LEVEL, NEVER);
  PlayerPrefsManager::SetDefault(LAST_CONTINIOUS_LEVEL, 1);
  PlayerPrefsManager::SetDefault(SPINWHEEL_FORCE_ACTIVE_DAY, NEVER);
  PlayerPrefsManager::SetDefault(LAST_INTERSTITIAL_TIMER, std::numeric_limits<float>::max());
  PlayerPrefsManager::SetDefault(DEV_WEEKLY_CONTEST_SYSTEM, NEVER);
}

}  // namespace loramel
