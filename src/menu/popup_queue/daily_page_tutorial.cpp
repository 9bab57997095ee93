/*
 * Builds the push popup that points at the daily button. IsDue lets it through only for a level
 * event and while its preference is unset; Open prepares the button, shows the panel and sets that
 * preference.
 */
#include "menu/popup_queue/daily_page_tutorial.h"

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "menu/bottom_bar/menu_bottom_navigator_button_controller_submodule.h"
#include "popups/tutorial/tutorial_panel.h"

namespace loramel {
namespace {

constexpr float BALLOON_OFFSET = 275;

bool IsDue(PushPopupLocation location) {
  return location == PushPopupLocation::LEVEL_EVENT &&
         !PlayerPrefsManager::GetBool(PlayerPrefKeys::DAILY_MENU_TUTORIAL);
}

void Open(const MenuPushPopupContext& context, Action onClosed) {
  DevadNavBarButton& button = *context.bottomBar.dailyButton;
  button.exclamationMark->SetActive(false);
  button.SetInteractable(true);

  auto properties = ButtonTutorial(button, "dailyMenuTutorialText", BalloonPlacement::UP, BALLOON_OFFSET);
  properties.hideTapToContinueText = true;
  properties.smallGlow = true;
  properties.fadePanelButtonClickAction = context.OnDailyTutorialClicked;
  // Pressing the button itself leads away, so the run is stopped before the click is passed on;
  // the fade panel's action passes it on without stopping the run.
  properties.targetButtonClickAction = [context] {
    context.StopRun();
    context.OnDailyTutorialClicked();
  };
  OpenPopup<TutorialPanel>(std::move(properties), std::move(onClosed));
  PlayerPrefsManager::SetBool(PlayerPrefKeys::DAILY_MENU_TUTORIAL, true);
}

}  // namespace

PushPopup DailyPageTutorial(const MenuPushPopupContext& context) {
  return {PushPopupType::DAILY, IsDue, std::bind_front(Open, context)};
}

}  // namespace loramel
