/*
 * Builds the list of push popups that the menu can open by itself. Each helper here returns a
 * type, a test that takes the location, and an open function that takes a callback for when the
 * popup has closed. The controller runs the test when it offers a popup and again just before
 * opening it, so a test has to bear being called twice. The open functions that use the ui hold it
 * by reference, so it must outlive the list.
 */
#include "menu/popup_queue/menu_push_popups.h"

#include "core/modules/main_scene_reloader.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "events/competitive/contest/buttons/weekly_contest_button.h"
#include "events/competitive/contest/panel/weekly_contest_panel.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"
#include "events/competitive/versus/button/versus_event_button_script.h"
#include "events/competitive/versus/popups/versus_main_popup.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "events/daily_tasks/daily_task_button_script.h"
#include "events/daily_tasks/daily_task_manager.h"
#include "events/spin_wheel/spin_wheel_button_script.h"
#include "events/spin_wheel/spin_wheel_manager.h"
#include "events/word_master/daily_word_master_quest_button_script.h"
#include "events/word_master/daily_word_master_quest_manager.h"
#include "menu/header/menu_ui_holder.h"
#include "menu/popup_queue/daily_page_tutorial.h"
#include "menu/popup_queue/weekly_contest_tutorials.h"
#include "platform/connectivity_service.h"
#include "popups/system/new_levels_popup.h"

namespace loramel {
namespace {

PushPopup NewLevels() {
  return {.type = PushPopupType::NEW_LEVELS,
          .isAvailable =
              [](PushPopupLocation location) {
                return location != PushPopupLocation::MENU_TRANSITION &&
                       PlayerPrefsManager::GetBool(PlayerPrefKeys::NEW_LEVELS_ARRIVED_POPUP);
              },
          .open =
              [](Action onClosed) {
                OpenPopup<NewLevelsPopup>(
                    {.reloadAction = [] { Service<MainSceneReloader>().ReloadMainSceneForNewLevels(); }},
                    std::move(onClosed));
              }};
}

PushPopup SpinWheelPush(const MenuUIHolder& ui) {
  const auto isAvailable = [](PushPopupLocation location) {
    // Only the transition is ruled out, so the spin wheel can be offered for a level event and, if
    // it was not due then, once more at level end.
    return location != PushPopupLocation::MENU_TRANSITION && Service<SpinWheelManager>().CheckSpinWheelPopupAppear();
  };
  const auto open = [&ui](Action onClosed) {
    ui.spinWheelButtonScript->Initialize();
    Service<SpinWheelManager>().SetSpinWheelNotification();
    ui.spinWheelButtonScript->OpenSpinWheelPopup(std::move(onClosed));
  };
  return {PushPopupType::SPINWHEEL, isAvailable, open};
}

PushPopup DailyTaskPush(const MenuUIHolder& ui) {
  // The location is ignored, as this popup may come at session start, after a level or on the way
  // back to the home page.
  const auto isAvailable = [](PushPopupLocation) {
    return Service<DailyTaskManager>().IsDailyTaskFirstClaimPushPopupAvailable();
  };
  const auto open = [&ui](Action onClosed) {
    // Noted as the panel opens, so it holds however the panel is closed.
    PlayerPrefsManager::SetBool(PlayerPrefKeys::DAILY_TASK_POPUP_PUSH, true);
    ui.dailyTaskButtonScript->OpenPanel(std::move(onClosed));
  };
  // The two daily popups name each other, so the one queued first keeps the other out while it
  // waits. On the way back to the home page the daily tasks are offered first and win when both
  // are due.
  return {PushPopupType::DAILY_TASK, isAvailable, open, PushPopupType::DAILY_WORD_MASTER};
}

PushPopup WordMasterPush(const MenuUIHolder& ui) {
  const auto isAvailable = [](PushPopupLocation) {
    return Service<DailyWordMasterQuestManager>().IsDailyWordMasterQuestFirstClaimPushPopupAvailable();
  };
  const auto open = [&ui](Action onClosed) {
    PlayerPrefsManager::SetBool(PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_POPUP_PUSH, true);
    ui.dailyWordMasterQuestButtonScript->OpenQuestPopup(std::move(onClosed));
  };
  return {PushPopupType::DAILY_WORD_MASTER, isAvailable, open, PushPopupType::DAILY_TASK};
}

// The final board of a week that has just ended, after a level, when the contest has no page of its own.
PushPopup LeaderboardPush(const MenuUIHolder& ui) {
  const auto isAvailable = [](PushPopupLocation location) {
    // The tests stop at the first that fails, so the connection is checked only when there is a
    // board to show here.
    return location == PushPopupLocation::LEVEL_END &&
           Service<WeeklyContestManager>().IsShowingPreviousWeekSnapshot() &&
           !WeeklyContestRemoteConfigParameter::IsBottomNavigatorButtonEnable() &&
           Service<ConnectivityService>().CheckNetworkStatus(/*showPopup=*/false);
  };
  const auto open = [&ui](Action onClosed) {
    OpenPopup<WeeklyContestPanel>({}, [onClosed = std::move(onClosed), button = ui.weeklyContestButton] {
      // This only sets a flag that the controller's run polls each frame, so the button is
      // refreshed before the run moves on to the next popup.
      onClosed();
      if (!button) return;
      button->SetButtonActiveStatus();
      button->UpdateButtonState(/*isSessionStart=*/false);
    });
  };
  return {PushPopupType::LEADERBOARD, isAvailable, open};
}

// The result of a duel whose time is over. It settles the match as it opens, so it is offered until it has been seen.
PushPopup VersusResultPush(const MenuUIHolder& ui) {
  const auto isAvailable = [](PushPopupLocation location) {
    // The service is looked up as a pointer and tested, so without a duel manager the popup is not
    // offered.
    const auto* duel = FindService<VersusEventManager>();
    return location == PushPopupLocation::LEVEL_END && duel && duel->IsResultPushAvailable();
  };
  const auto open = [&ui](Action onClosed) {
    OpenPopup<VersusMainPopup>(VersusResultProperties(),
                               [button = ui.versusEventButtonScript, onClosed = std::move(onClosed)] {
                                 onClosed();
                                 if (button) button->UpdateButtonState();
                               });
  };
  return {PushPopupType::VERSUS_EVENT, isAvailable, open};
}

}  // namespace

// The order here does not set the opening order, since the controller sorts by type. It also looks
// a popup up by type and takes the first match.
std::vector<PushPopup> MenuPushPopups(const MenuPushPopupContext& context) {
  std::vector<PushPopup> popups;
  popups.push_back(SpinWheelPush(context.ui));
  popups.push_back(DailyTaskPush(context.ui));
  popups.push_back(WordMasterPush(context.ui));
  popups.push_back(NewLevels());
  popups.push_back(DailyPageTutorial(context));
  popups.push_back(WeeklyContestTutorial(context));
  popups.push_back(WeeklyContestBottomTutorial(context));
  popups.push_back(LeaderboardPush(context.ui));
  popups.push_back(VersusResultPush(context.ui));
  return popups;
}

}  // namespace loramel
