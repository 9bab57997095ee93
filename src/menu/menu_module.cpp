/*
 * Starts the menu's submodules in a fixed order at each visit, passes the state's switches on to
 * them, and runs the transitions together with tap-to-skip. StartModule settles which kind of
 * visit it is, starts the pager, header and bottom bar, and then either the daily page or the
 * parts of the home page. The transition methods also switch the whole menu's input on and off. A
 * tap on the ribbon is remembered in _ribbonTapToSkipRequested until the interface elements come
 * in.
 */
#include "menu/menu_module.h"

#include "core/services/event_bus.h"
#include "menu/flower/menu_flower_controller_submodule.h"
#include "menu/header/menu_ui_submodule.h"
#include "menu/level_progress/menu_level_progress_submodule.h"
#include "menu/pager/menu_level_save_submodule.h"
#include "menu/pager/menu_page_controller_submodule.h"
#include "menu/play_button/menu_level_type_decider_submodule.h"
#include "menu/play_button/menu_play_button_submodule.h"
#include "menu/popup_queue/menu_popup_controller_submodule.h"
#include "menu/transitions/menu_animation_submodule.h"
#include "payloads/feedback.h"
#include "platform/notification_manager.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"

namespace loramel {
namespace {

LevelEndTapToSkipService& TapToSkip() { return Service<LevelEndTapToSkipService>(); }

}  // namespace

// _transitions is built from _components and _ui, so both must be declared before it. The state
// callback looks submodules up when it runs, so the state must not change until the ones that
// ApplySwitches uses have been added.
MenuModule::MenuModule(Node& root)
    : _components(root),
      _ui(*_components.homeSlot),
      _bottomBar(*_components.bottomButtonHolder),
      _stateHandler([this](const MenuSwitches& switches) { ApplySwitches(switches); }),
      _transitions(_components, _ui) {
  submoduleHolder.AddSubmodule<MenuLevelSaveSubmodule>();
  AddHeader();
  AddPopupQueue();
  AddFlower();
  AddPager();
  AddBottomBar();
  AddLevelProgress();
  AddPlayButton();
  AddExtraWords();
  submoduleHolder.AddSubmodule<MenuLevelTypeDeciderSubmodule>();
  AddSequencer();
  Fire<PlayGameplayMusicEvent>();
}

void MenuModule::StartModule(MenuStartingState startingState, GameMode gameMode, ProgressMode progressMode,
                             bool tapToSkip) {
  Service<NotificationManager>().DailyGameNotification();
  // Reading the flag clears it, so it counts for one start only. It overrides the starting state:
  // LEVEL_END with the flag set gives neither levelEnd nor sessionStart, and the mode becomes
  // DAILY.
  const bool toDaily = std::exchange(directlyToDaily, false);
  const bool levelEnd = startingState == MenuStartingState::LEVEL_END && !toDaily;
  const bool sessionStart = startingState == MenuStartingState::SESSION_START && !toDaily;
  if (toDaily) gameMode = GameMode::DAILY;

  auto& pager = Get<MenuPageControllerSubmodule>();
  if (sessionStart) Get<MenuPopupControllerSubmodule>().SetSessionStartPopupActionQueue();
  Get<MenuLevelTypeDeciderSubmodule>().HandleLevelType();
  pager.OnMenuStart(levelEnd, gameMode);
  Get<MenuUISubmodule>().OnMenuStart(levelEnd, gameMode);
  Get<MenuBottomNavigatorButtonControllerSubmodule>().OnMenuStart(levelEnd);
  // A session start sets no state here.
  if (!sessionStart) SetMenuState(levelEnd ? MenuState::ANIMATION : MenuState::IDLE);

  if (toDaily) {
    // The home page is started as for an ordinary visit even if a level has just ended, so its bar
    // goes straight to the current count and is ready when the player turns to it.
    StartHomePage(/*levelEnd=*/false, progressMode, /*tapToSkip=*/false);
    pager.GoToPage(MenuPageType::DAILY);
  } else if (gameMode == GameMode::DAILY) {
    pager.MenuStartDaily(levelEnd);
  } else {
    StartHomePage(levelEnd, progressMode, tapToSkip);
    // Comes last, when the bar, the flower and the play button have all been started.
    if (startingState == MenuStartingState::SETTINGS) Get<MenuAnimationSubmodule>().OnMenuBackTransitionAnimationsEnd();
  }
}

// The bar comes first, since the flower asks it whether a gift follows.
void MenuModule::StartHomePage(bool levelEnd, ProgressMode progressMode, bool tapToSkip) {
  Get<MenuLevelProgressSubmodule>().OnMenuStart(levelEnd);
  Get<MenuFlowerControllerSubmodule>().OnMenuStart(levelEnd, progressMode, tapToSkip);
  Get<MenuPlayButtonSubmodule>().OnMenuStart(levelEnd);
}

void MenuModule::AnimateMenuTransitionIn(bool armTapToSkip) {
  SetCanvasGroupInteractable(true);
  _transitions.AnimateMenuTransitionIn([armTapToSkip] {
    if (armTapToSkip) TapToSkip().Disarm();
  });
  // Arming and disarming depend on the same argument, so a call without it leaves an action armed
  // elsewhere in place.
  if (armTapToSkip) TapToSkip().Arm(*this, [this] { _transitions.SkipTransition(); });
}

void MenuModule::AnimateMenuTransitionOut(Action onComplete) {
  // Input goes off before the animation, so that a leaving page takes no more taps. The current
  // page is shown again only when the menu is out, and before the caller is told.
  SetCanvasGroupInteractable(false);
  _transitions.AnimateMenuTransitionOut([this, onComplete] {
    Get<MenuPageControllerSubmodule>().ShowCurrentPage();
    Invoke(onComplete);
  });
}

void MenuModule::HideMenuInstant() {
  _transitions.HideMenuInstant();
  SetCanvasGroupInteractable(false);
}

void MenuModule::AnimateLevelEndFlowerTransition() {
  Get<MenuFlowerControllerSubmodule>().InitializeFlowerSize();
  _transitions.AnimateLevelEndFlowerTransition();
}

void MenuModule::PrepareDailyForLevelEndAnimationIn() { Get<MenuPageControllerSubmodule>().PrepareDailyMenuOnStart(); }

void MenuModule::ShowLevelEndRibbon() {
  // A tap on an earlier ribbon must not skip the elements that follow this one.
  _ribbonTapToSkipRequested = false;
  _transitions.ShowLevelEndRibbon();
  TapToSkip().Arm(*this, [this] {
    _ribbonTapToSkipRequested = true;
    _transitions.SkipActiveRibbon();
  });
}

void MenuModule::AnimateMenuUIElementsIn(bool tapToSkip, bool armTapToSkip) {
  // The request is used up even when this call ignores it. With tapToSkip false and armTapToSkip
  // true, a tapped ribbon makes skip true; with both false, the tap has no effect here.
  const bool wasRibbonSkipped = std::exchange(_ribbonTapToSkipRequested, false);
  const bool skip = tapToSkip || (armTapToSkip && wasRibbonSkipped);
  const auto onComplete = [this] {
    // Disarms even if this call armed nothing, because the ribbon's own action may still be armed.
    TapToSkip().Disarm();
    SetCanvasGroupInteractable(true);
  };
  _transitions.AnimateUIElementsIn(onComplete, skip);
  // A skipped entrance leaves nothing to skip, and arming after it could outlast the disarming in
  // onComplete.
  if (skip || !armTapToSkip) return;
  TapToSkip().Arm(*this, [this] {
    _transitions.SkipTransition();
    _transitions.SkipActiveRibbon();
  });
}

void MenuModule::ApplySwitches(const MenuSwitches& switches) {
  auto& header = Get<MenuUISubmodule>();
  auto& pager = Get<MenuPageControllerSubmodule>();
  header.isActive = switches.headerButtons;
  pager.isActive = switches.pagerDrag;
  pager.SetScrollRectStatus(switches.pages);
  pager.SetPagesButtonsStatus(switches.pages);
  // After the pages, since the home page counts the play button among its own.
  header.SetPlayButtonActive(switches.playButton);
  Get<MenuBottomNavigatorButtonControllerSubmodule>().SetBottomNavigatorButtonStatus(switches.bottomBar);
  // An empty value leaves the queue's permission as it was, while a contained false is passed on.
  if (switches.transitionAllowed) Get<MenuPopupControllerSubmodule>().transitionAllowed = *switches.transitionAllowed;
}

void MenuModule::SetCanvasGroupInteractable(bool interactable) {
  // The group is added at the first call if the root has none. Both settings change together, so
  // that a menu that is switched off neither reacts to taps nor holds them back from what lies
  // beneath.
  auto& group = _components.root->GetOrAdd<CanvasGroup>();
  group.SetInteractable(interactable);
  group.SetBlocksPointer(interactable);
}

}  // namespace loramel
