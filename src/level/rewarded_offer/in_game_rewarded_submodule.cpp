/*
 * Offers a rewarded video near the end of a level. OnLevelCreated draws whether the level may have
 * an offer and from how many remaining words; OnWordFound then checks the other conditions and
 * shows the button. The countdown lives in the _whileShown scope, which is cancelled when the
 * offer goes, while the claim and its popup are bound to the submodule's reset.
 */
#include "level/rewarded_offer/in_game_rewarded_submodule.h"

#include <algorithm>
#include <limits>

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/game_loop.h"
#include "economy/inventory/inventory_service.h"
#include "economy/rewards/reward_text.h"
#include "economy/schedule/level_event_service.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "payloads/economy.h"
#include "platform/ads/mediation_manager.h"
#include "popups/rewards/box_claim_panel.h"

namespace loramel {
namespace {

constexpr RC PARAMETERS = RC::ingame_rewarded_parameters_v2;

// Counted wide: a daily counter at the end of its range gives the largest number, shared with the levels after it.
int GetLevelNumber(GameMode mode) {
  using enum PlayerPrefKeys;
  const auto stored = [](PlayerPrefKeys key) { return int64_t{PlayerPrefsManager::GetInt(key)}; };
  // A daily counter of 3 with stage index 1 gives 7, and a counter of 4 with index 0 gives 8, so
  // two stages to a counter get distinct numbers.
  const int64_t number = mode == GameMode::NORMAL ? stored(PLAYER_LEVEL) + stored(LEGENDARY_PLAYER_LEVEL)
                                                  : stored(DAILY_STAGE_INDEX) + 2 * stored(DAILY_LEVEL_COUNTER);
  return static_cast<int>(
      std::clamp<int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Each mode has its own key because the two numberings are unrelated and could coincide.
PlayerPrefKeys GetLastAppearanceKey(GameMode mode) {
  return mode == GameMode::NORMAL ? PlayerPrefKeys::INGAME_REWARDED_APPEAR_NORMAL_LEVEL
                                  : PlayerPrefKeys::INGAME_REWARDED_APPEAR_DAILY_LEVEL;
}

bool DrawIsActive(GameMode mode) {
  const int firstLevel = Service<LevelEventService>().GetEventsFirstAppearLevel(LevelEvent::INGAME_REWARDED);
  // The draw is from 1 to 100: a chance of 30 wins on 1 to 30, a chance of 0 never and a chance of
  // 100 always.
  const bool isLucky = Remote(PARAMETERS)->Int("level_start_chance") >= Random::Range(1, 101);
  // The normal level number decides in daily mode too. With a first level of 10 the number has to
  // be at least 11.
  return GetLevelNumber(GameMode::NORMAL) - 1 >= firstLevel && isLucky &&
         (mode == GameMode::NORMAL || Remote(PARAMETERS)->Flag("is_active_in_daily"));
}

// "2-3"
std::pair<int, int> ParseLastWordCount(const JsonObject& parameters) {
  const std::vector<std::string> bounds = Split(parameters.String("last_word_count"), "-");
  const std::optional<int> min = ParseInt(bounds.front());
  const std::optional<int> max = ParseInt(bounds.back());
  // A lone "3" makes front and back the same element and parses twice, so the size is tested as
  // well; it also rejects "1-2-3".
  if (bounds.size() != 2 || !min || !max) Fail("last_word_count is not two numbers joined by a dash.");
  // The caller adds 1 to the upper bound for its draw, which would overflow at the largest int.
  return {*min, std::min(*max, std::numeric_limits<int>::max() - 1)};
}

Rewards GetRewards() {
  return ParseRemote(PARAMETERS,
                     [](const JsonObject& parameters) { return ParseRewardSum(parameters.String("reward")); });
}

}  // namespace

InGameRewardedSubmodule::InGameRewardedSubmodule(const PlayUIHolder& uiHolder, BaseStateHandler& stateHandler)
    : _uiHolder(uiHolder),
      _stateHandler(stateHandler),
      _button(uiHolder.rewardedButton->GetNode().GetOrAdd<InGameRewardedButton>()) {}

void InGameRewardedSubmodule::OnLevelCreated(GameMode mode) {
  _gameMode = mode;
  _inGameRewardedActive = DrawIsActive(mode);
  const auto [min, max] = ParseRemote(PARAMETERS, ParseLastWordCount);
  // Drawn once for the level: "2-3" gives a threshold of 2 or 3.
  _wordCountThreshold = Random::Range(min, max + 1);
}

void InGameRewardedSubmodule::OnWordFound(int wordLeft) {
  // With no word left the level is over, so nothing is offered. With a threshold of 3, the finds
  // that leave 3, 2 and 1 words each try, so an offer refused at 3, perhaps for want of a video,
  // may still come at 2.
  if (wordLeft != 0 && wordLeft <= _wordCountThreshold && IsOfferAllowed()) Appear();
}

// The reward is granted even if this screen has gone by the end of the video.
void InGameRewardedSubmodule::OnRewardedButtonClicked() {
  const auto claim = [showClaim =
                          UntilReset().WhileAlive([this](const Rewards& rewards) { ShowClaim(rewards); })]() mutable {
    // Read once, so that the event and the claim popup carry the same sum. The event is fired
    // outside the guarded callback and doesn't depend on it.
    const Rewards rewards = GetRewards();
    Fire(CurrencyIncreaseEvent{RewardInfo{rewards, CurrencyIncreaseReason::INGAME_REWARDED}});
    showClaim(rewards);
  };
  Service<MediationManager>().ShowRewardedVideo(claim, RewardVideoSourceType::INGAME_REWARDED);
}

void InGameRewardedSubmodule::OnReset() {
  _whileShown.CancelAll();
  _button->HideInstant();
}

// The stored level number differs from the current one only until the offer has appeared, which
// limits it to one appearance on a level.
bool InGameRewardedSubmodule::IsOfferAllowed() const {
  return _inGameRewardedActive &&
         PlayerPrefsManager::GetInt(GetLastAppearanceKey(_gameMode)) != GetLevelNumber(_gameMode) &&
         Service<InventoryService>().GetCurrencyCount(ItemType::COIN) <= Remote(PARAMETERS)->Int("coin_threshold") &&
         Service<MediationManager>().IsRewardedVideoReady();
}

void InGameRewardedSubmodule::Appear() {
  // Recorded when the offer appears, not when it is taken, so an ignored offer doesn't come back
  // at the next word.
  PlayerPrefsManager::SetInt(GetLastAppearanceKey(_gameMode), GetLevelNumber(_gameMode));
  // The lower bound of 1 keeps the total that ShowTimeLeft divides by above zero.
  _secondsLeft = _totalDuration = Remote(PARAMETERS)->Int("duration", 1, std::numeric_limits<int>::max());
  // The countdown starts once the button has slid in, so the slide costs the player no time.
  // Cancelling the scope before then also keeps it from starting.
  _button->Appear(_whileShown.WhileAlive(
      [this] { Service<GameLoop>().Subscribe(_whileShown, [this](float deltaTime) { CountDown(deltaTime); }); }));
}

void InGameRewardedSubmodule::CountDown(float deltaTime) {
  // The offer's time stands still while the submodule is inactive.
  if (!isActive) return;
  _secondsLeft -= deltaTime;
  _button->ShowTimeLeft(_secondsLeft, _totalDuration);
  if (_secondsLeft <= 0) Disappear();
}

void InGameRewardedSubmodule::Disappear() {
  // Ends the countdown before the button slides out, or further frames would go on calling
  // Disappear.
  _whileShown.CancelAll();
  _button->Disappear();
}

void InGameRewardedSubmodule::ShowClaim(const Rewards& rewards) {
  Disappear();
  // The level stays in the animation state while the claim popup is open; the popup's callback
  // brings back the banner and the idle state.
  _stateHandler.ChangeGameState(GameState::ANIMATION);
  Service<MediationManager>().HideBanner(false);
  OpenPopup<BoxClaimPanel>({.giftBoxRectTransform = _button->GetBox(),
                            .shopButtonRectTransform = _uiHolder.shopButton->GetNode().Find("holder"),
                            .shopButtonCoinIconRectTransform = _uiHolder.shopButtonCoinIconRectTransform,
                            .animatedCoinText = _uiHolder.shopButtonText,
                            .rewards = rewards},
                           UntilReset().WhileAlive([this] {
                             Service<MediationManager>().ShowBanner(true);
                             _stateHandler.ChangeGameState(GameState::IDLE);
                           }));
}

}  // namespace loramel
