/*
 * Measures the time since the last interstitials with two timers that the game loop advances, and
 * compares them with thresholds from the remote configuration. Both timers start at `LONG_AGO`, so
 * nothing holds back the first ad unless a stored level-end time is restored. In that mode
 * counting begins with the first level of the run, and the level-end timer is saved when the game
 * loses focus or quits.
 */
#include "platform/ads/interstitial_interval_manager.h"

#include "core/clock/session_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/game_loop.h"
#include "engine/base/strings.h"
#include "payloads/level.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

constexpr float ALL_ADS_GAP_SECONDS = 10;
constexpr float DEFAULT_PLAYED_DAY_THRESHOLD = 60;

// Takes the entry with the highest day that the player has reached, in whatever order they come.
// With {"0": 90, "3": 45, "7": 30} and 5 days played, day 3 wins and gives 45 seconds. Keys that
// are no numbers or are negative are skipped, and without a usable entry the default applies.
float ThresholdByPlayedDays(const JsonObject& thresholds) {
  int bestDay = -1;
  float seconds = -1;
  for (const JsonObjectPtr& entry : thresholds.DictValue()) {
    const std::optional<int> day = ParseInt(entry->Key());
    if (!day || *day > SessionManager::PlayedDayCount() || *day <= bestDay) continue;
    bestDay = *day;
    seconds = entry->FloatValue();
  }
  return seconds < 0 ? DEFAULT_PLAYED_DAY_THRESHOLD : seconds;
}

// The interval shrinks with each level past the first. With a longest of 180, a shortest of 60, 10
// seconds per level and a first level of 5, level 11 gives 180 - 6 * 10 = 120, and level 25 would
// give -20 and is raised to 60.
float ThresholdByLevel(int interstitialFirstLevel) {
  const JsonObjectPtr parameters = Remote(RC::ad_parameters_v2);
  const int64_t longest = parameters->Int("level_end_interstitial_max_threshold");
  const int64_t shortest = parameters->Int("level_end_interstitial_min_threshold");
  // Widened before subtracting, so that extreme configured levels cannot overflow an `int`.
  const int64_t levels = int64_t{PlayerPrefsManager::GetInt(PLAYER_LEVEL)} - interstitialFirstLevel;
  const int64_t seconds = longest - levels * parameters->Int("level_end_interstitial_level_interval");
  return static_cast<float>(seconds < shortest ? shortest : std::min(seconds, longest));
}

}  // namespace

InterstitialIntervalManager::InterstitialIntervalManager() {
  const bool countsAcrossRuns = Remote(RC::interstitial_interval_logic_parameter)->IntValue() == 1;
  if (!countsAcrossRuns) {
    StartTimers();
    return;
  }
  // Only the level-end timer is carried over. The short gap between any two ads still starts as
  // already met.
  _levelEndInterstitialTimer = PlayerPrefsManager::GetFloat(LAST_INTERSTITIAL_TIMER);
  _firstLevelStart = Subscribe<LevelStartEvent>(*this, [this] {
    // Without this, every further level start would add another set of subscriptions and time
    // would count several times over.
    _firstLevelStart.Cancel();
    StartTimers();
    Service<GameLoop>().SubscribeApplicationFocusOut(*this, [this] { StoreTimer(); });
    // A window can be closed without ever losing the focus.
    Service<GameLoop>().SubscribeApplicationQuit(*this, [this] { StoreTimer(); });
  });
}

void InterstitialIntervalManager::StartTimers() {
  Service<GameLoop>().Subscribe(*this, [this](float seconds) {
    _levelEndInterstitialTimer += seconds;
    _allInterstitialTimer += seconds;
  });
}

void InterstitialIntervalManager::StoreTimer() const {
  PlayerPrefsManager::SetFloat(LAST_INTERSTITIAL_TIMER, _levelEndInterstitialTimer);
  // Flushed at once, as the game may be ended after losing the focus without another chance to
  // save.
  PlayerPrefsManager::Flush();
}

bool InterstitialIntervalManager::IsAvailableForAllInterstitial() const {
  return _allInterstitialTimer >= ALL_ADS_GAP_SECONDS;
}

bool InterstitialIntervalManager::IsAvailableForLevelEndInterstitial(int interstitialFirstLevel) const {
  // The first level itself is still free of ads: with a first level of 5, the earliest level-end
  // ad comes at player level 6.
  if (PlayerPrefsManager::GetInt(PLAYER_LEVEL) <= interstitialFirstLevel) return false;
  return !PlayerPrefsManager::GetBool(NO_AD) && _levelEndInterstitialTimer >= LevelEndThreshold(interstitialFirstLevel);
}

float InterstitialIntervalManager::LevelEndThreshold(int interstitialFirstLevel) {
  return ParseRemote(RC::interstitial_played_day_threshold_parameter, [=](const JsonObject& byDays) {
    return byDays.Flag("isActive") ? ThresholdByPlayedDays(byDays.At("thresholds"))
                                   : ThresholdByLevel(interstitialFirstLevel);
  });
}

}  // namespace loramel
