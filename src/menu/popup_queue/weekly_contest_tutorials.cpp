/*
 * Builds two queue entries, each pairing an availability test with an opener that puts a tutorial
 * balloon over a contest button. The queue asks the test, calls the opener, then waits for
 * `onClosed`, which the opener hands to the panel. Each entry holds its own copy of the context,
 * but `ui` and `bottomBar` in it are still references, so those holders must outlive the entries.
 */
#include "menu/popup_queue/weekly_contest_tutorials.h"

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "events/competitive/contest/buttons/weekly_contest_button.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "menu/bottom_bar/menu_bottom_navigator_button_controller_submodule.h"
#include "menu/header/menu_ui_holder.h"
#include "popups/tutorial/tutorial_panel.h"

namespace loramel {
namespace {

constexpr float BALLOON_OFFSET = 275;
constexpr float BALLOON_WIDTH = 1270;

void OpenHeaderTutorial(const MenuPushPopupContext& context, Action onClosed) {
  // Both openers set this same key, and do so before the panel opens, so the mark does not depend
  // on whether the player presses the button.
  PlayerPrefsManager::SetBool(PlayerPrefKeys::WEEKLY_CONTEST_TUTORIAL, true);
  WeeklyContestButton& contestButton = *context.ui.weeklyContestButton;
  contestButton.Initialize();
  DevadButton& button = *contestButton.GetNode().Get<DevadButton>();
  button.SetInteractable(true);

  auto properties = ButtonTutorial(button, "leaderboardTutorialText", BalloonPlacement::DOWN, BALLOON_OFFSET);
  properties.ballonSizeX = BALLOON_WIDTH;
  properties.isFadePanelButtonEnable = true;
  properties.smallGlow = true;
  // The menu's own buttons do not listen while a tutorial shows, so the tutorial opens the contest itself.
  properties.targetButtonClickAction = [context] {
    // The series ends before the panel closes: the queue waits for `onClosed`, and with the order
    // reversed it could go on to its next popup while the contest opens.
    context.StopRun();
    Service<PopupManager>().CloseTutorialPanel();
    context.OnWeeklyContestTutorialClicked();
  };
  OpenPopup<TutorialPanel>(std::move(properties), std::move(onClosed));
}

void OpenBottomTutorial(const MenuPushPopupContext& context, Action onClosed) {
  PlayerPrefsManager::SetBool(PlayerPrefKeys::WEEKLY_CONTEST_TUTORIAL, true);
  context.bottomBar.weeklyContestNavBottomButton->UpdateButtonState();
  DevadNavBarButton& button = *context.bottomBar.leaderboardButton;

  auto properties = ButtonTutorial(button, "leaderboardTutorialText", BalloonPlacement::UP, BALLOON_OFFSET);
  properties.ballonSizeX = BALLOON_WIDTH;
  properties.hideTapToContinueText = true;
  properties.smallGlow = true;
  // The handle is tested because this runs later, when the panel opens, and the button may be gone
  // by then.
  properties.OnOpen = [target = Handle<DevadNavBarButton>(&button)] {
    if (target) target->SetInteractable(true);
  };
  // The button's own press moves the pager to the leaderboard.
  properties.targetButtonClickAction = [context] {
    context.StopRun();
    Service<PopupManager>().CloseTutorialPanel();
  };
  OpenPopup<TutorialPanel>(std::move(properties), std::move(onClosed));
}

}  // namespace

PushPopup WeeklyContestTutorial(const MenuPushPopupContext& context) {
  // On MENU_TRANSITION the manager is not asked at all; on the other three occasions its answer
  // decides.
  const auto isAvailable = [](PushPopupLocation location) {
    return location != PushPopupLocation::MENU_TRANSITION &&
           Service<WeeklyContestManager>().IsWeeklyContestTutorialAvailable();
  };
  return {PushPopupType::WEEKLY_CONTEST_TUTORIAL, isAvailable, std::bind_front(OpenHeaderTutorial, context)};
}

PushPopup WeeklyContestBottomTutorial(const MenuPushPopupContext& context) {
  const auto isAvailable = [](PushPopupLocation location) {
    return location != PushPopupLocation::MENU_TRANSITION &&
           Service<WeeklyContestManager>().IsWeeklyContestBottomTutorialAvailable();
  };
  return {PushPopupType::WEEKLY_COTNEST_BOTTOM_TUTORIAL, isAvailable, std::bind_front(OpenBottomTutorial, context)};
}

}  // namespace loramel
