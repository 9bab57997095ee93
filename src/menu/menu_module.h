#pragma once

#include "core/modules/base_module_creator.h"
#include "menu/bottom_bar/menu_bottom_navigator_button_controller_submodule.h"
#include "menu/header/menu_ui_holder.h"
#include "menu/menu_component_holder.h"
#include "menu/menu_state_handler.h"
#include "menu/transitions/menu_transition_animations.h"

namespace loramel {

// The menu's logic: it builds the submodules, wires them together and starts them at each visit.
//
// After a level they hand on to each other: the flower to the sequencer, that to the level-progress bar, the bar to
// the play button, and the button to the pushed popups. Only the end of that chain leaves the state ANIMATION.
class MenuModule final : public Module {
 public:
  explicit MenuModule(Node& root);

  void StartModule(MenuStartingState startingState, GameMode gameMode, ProgressMode progressMode, bool tapToSkip);
  void SetMenuState(MenuState state) { _stateHandler.ChangeMenuState(state); }

  void AnimateMenuTransitionIn(bool armTapToSkip);
  void AnimateMenuTransitionOut(Action onComplete);
  void HideMenuInstant();

  void AnimateLevelEndFlowerTransition();
  void PrepareMenuForLevelEndAnimationIn() { _transitions.PrepareForLevelEnd(); }
  void PrepareDailyForLevelEndAnimationIn();
  void ShowLevelEndRibbon();
  void AnimateMenuUIElementsIn(bool tapToSkip, bool armTapToSkip);

  // The next start shows the daily page and pushes no popups.
  bool directlyToDaily = false;

 private:
  template <class T>
  T& Get() const {
    return submoduleHolder.GetSubmodule<T>();
  }
  // A submodule's method as a callback. The submodule need not exist yet.
  template <class T, class Result, class... Args>
  auto To(Result (T::*method)(Args...)) const {
    return [this, method](Args... args) { return (Get<T>().*method)(args...); };
  }
  template <class T, class Result>
  auto To(Result (T::*method)() const) const {
    return [this, method] { return (Get<T>().*method)(); };
  }

  void AddHeader();
  void AddPopupQueue();
  void AddFlower();
  void AddPager();
  void AddBottomBar();
  void AddLevelProgress();
  void AddPlayButton();
  void AddExtraWords();
  void AddSequencer();

  void ApplySwitches(const MenuSwitches& switches);
  void StartHomePage(bool levelEnd, ProgressMode progressMode, bool tapToSkip);
  void EnterLevel();
  void EnterDailyPuzzle();
  void SetCanvasGroupInteractable(bool interactable);

  MenuComponentHolder _components;
  MenuUIHolder _ui;
  MenuBottomBarView _bottomBar;
  MenuStateHandler _stateHandler;
  MenuTransitionAnimations _transitions;
  bool _ribbonTapToSkipRequested = false;
};

}  // namespace loramel
