// How the menu's submodules are made, and what each tells the others.

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "events/competitive/contest/buttons/weekly_contest_button.h"
#include "events/competitive/contest/panel/weekly_contest_panel.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "menu/flower/menu_flower_controller_submodule.h"
#include "menu/header/menu_ui_submodule.h"
#include "menu/level_progress/menu_level_progress_submodule.h"
#include "menu/menu_module.h"
#include "menu/pager/menu_level_save_submodule.h"
#include "menu/pager/menu_page_controller_submodule.h"
#include "menu/play_button/menu_level_type_decider_submodule.h"
#include "menu/play_button/menu_play_button_submodule.h"
#include "menu/popup_queue/menu_popup_controller_submodule.h"
#include "menu/popup_queue/menu_push_popups.h"
#include "menu/transitions/menu_animation_submodule.h"
#include "payloads/navigation.h"

namespace loramel {
namespace {

using BottomBar = MenuBottomNavigatorButtonControllerSubmodule;

}  // namespace

// The lambdas look up the other submodules when they are called, not while the header is being
// added, so those only have to exist by the time of the call. GetExtraWords spells out a reference
// as its return type, since a plain lambda would return the submodule by value.
void MenuModule::AddHeader() {
  submoduleHolder.AddSubmodule<MenuUISubmodule>(MenuUISubmoduleProperties{
      .ui = _ui,
      .stateHandler = _stateHandler,
      .GetExtraWords = [this]() -> auto& { return Get<ExtraWordControllerSubmodule>();
}
, .OnShopButtonClicked = [this] { Get<MenuPageControllerSubmodule>().GoToPage(MenuPageType::SHOP); },
  .PlayButtonAction = [this] { EnterLevel(); },
}  // namespace loramel
);
}

void MenuModule::AddPopupQueue() {
  // The opener is set on the class, not on one button, and captures nothing, so it does not depend
  // on this menu staying alive. The caller's onClosed travels on into the popup.
  WeeklyContestButton::SetPanelOpener([](Action onClosed) { OpenPopup<WeeklyContestPanel>({}, std::move(onClosed)); });
  submoduleHolder.AddSubmodule<MenuPopupControllerSubmodule>(MenuPopupControllerSubmoduleProperties{
      .stateHandler = _stateHandler,
      .pushPopups = MenuPushPopups({
          .ui = _ui,
          .bottomBar = _bottomBar,
          .StopRun = To(&MenuPopupControllerSubmodule::StopRun),
          .OnDailyTutorialClicked = To(&MenuPageControllerSubmodule::OnDailyTutorialClicked),
          .OnWeeklyContestTutorialClicked =
              [this] {
                // The tutorial goes through the button's own click handling. Its host offers
                // BeginPopup, which puts the menu into POPUP and returns the action that leads
                // back to IDLE, unless a level has been entered meanwhile.
                const MenuEventButtonHost host{.BeginPopup = [this] { return _stateHandler.BeginPopup(); }};
                _ui.weeklyContestButton->OnClicked(host);
              },
      }),
      .NotifyPopupSequenceEnd = To(&ExtraWordControllerSubmodule::OnPlayButtonSequenceEnd),
  });
}

void MenuModule::AddFlower() {
  // The flower needs the transition canvas of the popup manager, which is dereferenced here and so
  // has to exist before the flower is added. Its MenuUIElementsInAction passes armTapToSkip as
  // false, whereas LevelEndTransitionIn in the creator passes true for the same animation.
  submoduleHolder.AddSubmodule<MenuFlowerControllerSubmodule>(MenuFlowerControllerSubmoduleProperties{
      .flower = _components.NodeAt("flowerHolder/homeFlower"),
      .fullScreenCanvas = *Service<PopupManager>().Holder().transitionCanvas,
      .collectionButton = *_bottomBar.collectionButton,
      .profileButton = *_ui.profileButton,
      .GetHasLevelProgressReward = To(&MenuLevelProgressSubmodule::HasLevelProgressReward),
      .OnMenuTransitionAnimationsEnd = To(&MenuAnimationSubmodule::OnMenuTransitionAnimationsEnd),
      .MenuUIElementsInAction = [this](bool tapToSkip) { AnimateMenuUIElementsIn(tapToSkip, /*armTapToSkip=*/false); },
      .OnCollectionButtonIndicatorOpened = To(&BottomBar::OnCollectionButtonIndicatorOpened),
      .OnLegendaryAvatarCollected = To(&MenuUISubmodule::RefreshProfileBadge),
  });
}

void MenuModule::AddPager() {
  const auto getFoundWords = [this](int seed, const std::vector<std::string>& words, GameMode mode) {
    return Get<MenuLevelSaveSubmodule>().LoadSavedData(seed, words, mode);
  };
  // The pager calls this on every frame of a glide with the page it is heading for, not the one in
  // view. A move from home to the daily page therefore reports DAILY from its first frame, and the
  // three receivers must cope with hearing the same page again and again.
  const auto onSnapped = [this](MenuPageType page) {
    Get<BottomBar>().SetCurrentlySelected(page);
    Get<MenuPopupControllerSubmodule>().SetMenuPageType(page);
    Get<MenuAnimationSubmodule>().SetMenuPageType(page);
  };
  // The pager keeps components and stateHandler as references, so both must outlive it.
  // closeLeaderboardAction is left out of the page properties because the pager's constructor
  // fills it in with its own method.
  submoduleHolder.AddSubmodule<MenuPageControllerSubmodule>(MenuPageControllerSubmoduleProperties{
      .components = _components,
      .stateHandler = _stateHandler,
      .pageProperties = {
          .dailyGamePlayButtonAction = [this] { EnterDailyPuzzle(); },
          .GetFoundWordSaveData = getFoundWords,
          .setNavButtonProperties = [this] { _bottomBar.weeklyContestNavBottomButton->UpdateButtonState(); },
          .onLeaderboardMenuStart = [this] { _bottomBar.weeklyContestNavBottomButton->OnMenuStart(); },
          .onLeaderboardPageSelected = [this] { _bottomBar.weeklyContestNavBottomButton->OnPageSelected(); },
          .onLeaderboardReset = [this] { _bottomBar.weeklyContestNavBottomButton->OnReset(); }},
      .OnMenuPageMove = To(&BottomBar::OnPageMove),
      .OnMenuPageSnapped = onSnapped,
      .LeaderboardEndAction = To(&BottomBar::LevelEndFifthButtonTypeStatus),
  });
}

// The bar and the pager drive each other: a click asks the pager for a page, and the pager reports
// back through OnPageMove and SetCurrentlySelected. IsLeaderboardFifth is passed as a question and
// not as a value, because the answer can change while the menu is running.
void MenuModule::AddBottomBar() {
  submoduleHolder.AddSubmodule<BottomBar>(MenuBottomNavigatorButtonControllerSubmoduleProperties{
      .view = _bottomBar,
      .IsLeaderboardFifth = [this] { return _components.IsLeaderboardFifth(); },
      .OnNavigatorButtonClicked = To(&MenuPageControllerSubmodule::GoToPage),
  });
}

// Both callbacks lead to the play button, which is in turn wired to the popup queue. The end of
// the progress animation thus reaches the popups only by way of the play button.
void MenuModule::AddLevelProgress() {
  submoduleHolder.AddSubmodule<MenuLevelProgressSubmodule>(MenuLevelProgressSubmoduleProperties{
      .ui = _ui,
      .OnLevelProgressAnimationEnd = To(&MenuPlayButtonSubmodule::OnLevelProgressAnimationEnd),
      .PlayButtonShineAction = To(&MenuPlayButtonSubmodule::PlayButtonShine),
  });
}

void MenuModule::AddPlayButton() {
  submoduleHolder.AddSubmodule<MenuPlayButtonSubmodule>(MenuPlayButtonSubmoduleProperties{
      .playButton = *_ui.playButton,
      .stateHandler = _stateHandler,
      .GetLevelType = To(&MenuLevelTypeDeciderSubmodule::GetLevelType),
      .SetLevelEndPopupActionQueue = To(&MenuPopupControllerSubmodule::SetLevelEndPopupActionQueue),
      .OnPopupSequenceBegin = To(&MenuPopupControllerSubmodule::BeginPopupSequence),
  });
}

// The header and the extra words need each other, the header through GetExtraWords and this one
// through the animation callback, so neither could simply be handed the other as a finished
// object.
void MenuModule::AddExtraWords() {
  submoduleHolder.AddSubmodule<ExtraWordControllerSubmodule>(ExtraWordControllerSubmoduleProperties{
      .PlayProgressFullMenuAnimation = To(&MenuUISubmodule::PlayExtraWordProgressFullAnimation),
  });
}

// The sequencer gets its steps as callbacks into the header, the level progress and the popup
// queue, so a step can move to another submodule by changing only this wiring.
void MenuModule::AddSequencer() {
  submoduleHolder.AddSubmodule<MenuAnimationSubmodule>(MenuAnimationSubmoduleProperties{
      .stateHandler = _stateHandler,
      .HasButtonGains = To(&MenuUISubmodule::HasButtonGains),
      .OnMenuButtonsItemGainAnimations = To(&MenuUISubmodule::OnMenuButtonsItemGainAnimations),
      .OnMenuProgressBarAnimations = To(&MenuLevelProgressSubmodule::OnMenuProgressBarAnimations),
      .OnMenuTransitionPushPopupSequence = To(&MenuPopupControllerSubmodule::SetMenuBackTransitionPopupActionQueue),
  });
}

void MenuModule::EnterLevel() {
  // The play button hears of the click while the old state still holds. LEVEL_ENTER is set before
  // the event goes out, so that input is already off for whatever answers it. A popup that closes
  // afterwards does not bring IDLE back, since the state handler leaves LEVEL_ENTER alone there.
  Get<MenuPlayButtonSubmodule>().OnPlayButtonClicked();
  SetMenuState(MenuState::LEVEL_ENTER);
  Fire<LoadGameEvent>();
}

void MenuModule::EnterDailyPuzzle() {
  // Only entering at the first stage sets the date. Coming back at stage index 2, for example,
  // leaves the date of the earlier start in place.
  if (DailyGameMenuManager::GetStageIndex() == 0) DailyGameMenuManager::SetLastPlayedDate();
  SetMenuState(MenuState::LEVEL_ENTER);
  Fire<LoadDailyEvent>();
}

}  // namespace loramel
