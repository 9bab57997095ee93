/*
 * Counts a finished level and then leads on, with timers that start at the last word. A continuous
 * level slides into the next one. Otherwise the logo plays, the screen fades, an event asks for
 * the orbs' control points, and the answer launches the orbs and times the loading of the menu.
 * OnLevelCreated has to run for each level, because it copies the fields used here and clears the
 * flags that guard the counting and the tap.
 */
#include "level/level_end/level_end_submodule.h"

#include <algorithm>

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "economy/schedule/level_event.h"
#include "economy/sections/section_service.h"
#include "level/callbacks/level_end_submodule_callbacks.h"
#include "level/transitions/game_to_game_animation.h"
#include "payloads/feedback.h"
#include "payloads/level.h"
#include "platform/account/sign_in_manager.h"
#include "platform/ads/mediation_manager.h"
#include "wordsearch/levels/level.h"

namespace loramel {
namespace {

// After the last word, in seconds.
constexpr float LOGO_DELAY = 0.5f;
constexpr float AD_DELAY = 0.55f;
constexpr float SLIDE_DELAY = 0.8f;

constexpr float MUSIC_FADE_SECONDS = 0.1f;
constexpr float SCREEN_FADE_SECONDS = 0.2f;
constexpr int LEVELS_BETWEEN_FETCHES = 5;

// Both counters start at 1, so this is the first level and every fifth after it.
bool IsRemoteFetchDue() {
  // Counters of 4 and 3 give 5 levels played, so a fetch is due; 5 and 3 give 6, so none is. The
  // sum is widened to 64 bits before the addition.
  const int64_t levelsPlayed = int64_t{PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL)} +
                               PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL) - 2;
  return levelsPlayed % LEVELS_BETWEEN_FETCHES == 0;
}

void ShowLevelEndAd() {
  auto& ads = Service<MediationManager>();
  ads.HideBanner(false);
  ads.ShowLevelEndInterstitial();
}

}  // namespace

LevelEndSubmodule::LevelEndSubmodule(const PlayComponentHolder& screen, Node& transitionCanvas,
                                     LevelEndSubmoduleCallbacks& callbacks, Action createNewGame)
    : _screen(screen),
      _transitionCanvas(transitionCanvas),
      _callbacks(callbacks),
      _createNewGame(std::move(createNewGame)) {
  // OnTapToSkip fires this event too instead of calling the orbs directly, so a skip and a request
  // from elsewhere take the same path.
  Subscribe<KillLevelEndOrbsEvent>(*this, [this] { _orbs.KillOrbs(); });
}

void LevelEndSubmodule::OnLevelCreated(const Level& level) {
  _levelNumber = level.level;
  _levelType = level.levelType;
  _isContinuous = std::ranges::count(level.levelEvents, LevelEvent::CONTINUOUS) > 0;
  _levelMarkedComplete = false;
  _loadMenuEventSent = false;
}

void LevelEndSubmodule::LevelEndLogic() {
  MarkLevelComplete();
  PlayLevelEndTransition();
}

void LevelEndSubmodule::MarkLevelComplete() {
  // The exchange sets the flag and yields its old value, so a second call for the same level
  // returns here and nothing is counted twice.
  if (std::exchange(_levelMarkedComplete, true)) return;
  // Read before OnLevelEnd, because counting the level may change the mode, and LoadMenu needs the
  // earlier one.
  _progressMode = Service<SectionService>().GetProgressMode();
  if (IsRemoteFetchDue()) Service<RemoteConfigManager>().FetchDataAsync();
  _callbacks.OnLevelEnd(_levelType);
  // Comes after OnLevelEnd, so that the progress it handles includes this level.
  Service<SignInManager>().LoadSaveUserProgress();
}

void LevelEndSubmodule::PlayLevelEndTransition() {
  // The ad falls between the other two delays: 0.05 seconds after the logo starts on the way to
  // the menu, and 0.25 seconds before the slide on a continuous level.
  DelayUnscaled(UntilReset(), AD_DELAY, ShowLevelEndAd);
  if (_isContinuous) {
    DelayUnscaled(UntilReset(), SLIDE_DELAY, [this] { GameToGameAnimation(); });
  } else {
    DelayUnscaled(UntilReset(), LOGO_DELAY, [this] { GameToMenuAnimation(); });
  }
}

void LevelEndSubmodule::GameToGameAnimation() {
  AnimateGameToGame(*this, _screen, _createNewGame, [this] { _callbacks.OnGameToGameAnimationComplete(); });
}

void LevelEndSubmodule::GameToMenuAnimation() {
  Fire(LowerMusicSoundEvent{MUSIC_FADE_SECONDS});
  // The first action carries on to the fade and the orbs, the second answers a tap.
  _logoAnimationController = LogoAnimationController::Play(
      *_screen.wholeScreenHolderRectTransform, [this] { AnimateMenuTransition(); }, [this] { OnTapToSkip(); });
  PlaceTapToSkipBelowBoard(*_screen.boardGroupHolderRectTransform, *_screen.bottomButtonHolderRectTransform);
}

void LevelEndSubmodule::AnimateMenuTransition() {
  _callbacks.LevelEndFadeAnimation(SCREEN_FADE_SECONDS);
  // The orbs and the timed load start in the callback, once the control points have arrived.
  Fire(GetLevelEndMenuControlPositions{
      [this](std::vector<Vec2> controlPoints) { OnControlPointPositionsReceived(std::move(controlPoints)); }});
}

void LevelEndSubmodule::OnControlPointPositionsReceived(std::vector<Vec2> controlPoints) {
  // A level whose number equals the stored last continuous level gets two more orbs for each word,
  // and its menu load comes 0.5 seconds later.
  const float secondsToMenu = _orbs.Animate({
      .highlights = _callbacks.GetFoundWordHighlights(),
      .band = _callbacks.GetMinAndMaxHighlightPosition(),
      .controlPoints = std::move(controlPoints),
      .transitionCanvas = _transitionCanvas,
      .firstStage = Service<SectionService>().IsFirstStageBeforeFlowerChange(),
      .withExtraOrbs = _levelNumber == PlayerPrefsManager::GetInt(PlayerPrefKeys::LAST_CONTINIOUS_LEVEL),
  });
  // In game time, like the orbs: they must have left the board before it is reset.
  _delayedLoadMenuEventTween = Delay(UntilReset(), secondsToMenu, [this] { LoadMenu(/*tapToSkip=*/false); });
}

void LevelEndSubmodule::OnTapToSkip() {
  // Once the menu load has been sent, a tap does nothing.
  if (_loadMenuEventSent) return;
  Fire<KillLevelEndOrbsEvent>();
  // Without this the delayed load would still run and send the menu event a second time.
  _delayedLoadMenuEventTween.Kill();
  // Zero seconds, so the fade does not hold up the load that follows.
  _callbacks.LevelEndFadeAnimation(0);
  LoadMenu(/*tapToSkip=*/true);
}

void LevelEndSubmodule::LoadMenu(bool tapToSkip) {
  // Set before the calls below, so a tap that arrives during them is already ignored.
  _loadMenuEventSent = true;
  if (_logoAnimationController) _logoAnimationController->DisposeForMenuLoad();
  _callbacks.SendLoadMenuEvent(_progressMode, tapToSkip);
}

}  // namespace loramel
