/*
 * Chooses what follows a solved part and starts it after a short delay: a slide into the next
 * part, or a music fade, the logo and the menu.
 */
#include "daily/level_end/daily_level_end_submodule.h"

#include "core/services/event_bus.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "level/transitions/game_to_game_animation.h"
#include "payloads/feedback.h"
#include "platform/account/sign_in_manager.h"
#include "platform/ads/mediation_manager.h"

namespace loramel {
namespace {

// After the last word, in seconds.
constexpr float LOGO_DELAY = 0.5f;
constexpr float SLIDE_DELAY = 0.8f;

constexpr float MUSIC_FADE_SECONDS = 1;

}  // namespace

void DailyLevelEndSubmodule::LevelEndLogic() {
  // This counts the solved part, so the stage index read below is already that of the next one:
  // not 0 after the first part, which slides on, and 0 after the second, which leaves for the
  // menu.
  _properties.OnLevelEnd();
  Service<SignInManager>().LoadSaveUserProgress();
  if (DailyGameMenuManager::GetStageIndex() != 0) {
    DelayUnscaled(UntilReset(), SLIDE_DELAY, [this] { GameToGameAnimation(); });
  } else {
    DelayUnscaled(UntilReset(), LOGO_DELAY, [this] { GameToMenuAnimation(); });
  }
}

void DailyLevelEndSubmodule::GameToGameAnimation() {
  Service<MediationManager>().ShowLevelEndInterstitial();
  AnimateGameToGame(*this, _properties.screen, _properties.CreateNewGame, _properties.OnGameToGameAnimationComplete);
}

void DailyLevelEndSubmodule::GameToMenuAnimation() {
  Fire(LowerMusicSoundEvent{MUSIC_FADE_SECONDS});
  auto& ads = Service<MediationManager>();
  // The slide leaves the banner up; after this, StartModule shows it again.
  ads.HideBanner(false);
  ads.ShowLevelEndInterstitial();
  const Action loadMenu = [this] { LoadMenu(); };
  const PlayComponentHolder& screen = _properties.screen;
  _logoAnimationController = LogoAnimationController::Play(*screen.wholeScreenHolderRectTransform, loadMenu, loadMenu);
  PlaceTapToSkipBelowBoard(*screen.boardGroupHolderRectTransform, *screen.bottomButtonHolderRectTransform);
}

void DailyLevelEndSubmodule::LoadMenu() {
  // The logo gets LoadMenu for both of its callbacks, so the flag keeps the event to one per part
  // until OnLevelCreated clears it.
  if (std::exchange(_loadMenuEventSent, true)) return;
  if (_logoAnimationController) _logoAnimationController->DisposeForMenuLoad();
  _properties.LevelEndToMenu();
}

}  // namespace loramel
