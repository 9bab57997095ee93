/*
 * Passes the calls of whoever switches modules on to a single MenuModule, which InitializeModule
 * creates and which the later calls need. Starting the menu and bringing it into view are separate
 * steps. AnimateModuleIn takes both at once, while a finished level first starts the menu in its
 * level end state and leaves the UI elements to LevelEndTransitionIn.
 */
#include "menu/menu_module_creator.h"

#include "core/services/event_bus.h"
#include "economy/sections/section_service.h"
#include "menu/menu_module.h"
#include "payloads/level.h"

namespace loramel {
namespace {

ProgressMode CurrentProgressMode() { return Service<SectionService>().GetProgressMode(); }

}  // namespace

void MenuModuleCreator::InitializeModule(std::function<GameMode()> getGameMode) {
  _getGameMode = std::move(getGameMode);
  Subscribe<GetLevelEndMenuControlPositions>(*this, [this](const GetLevelEndMenuControlPositions& request) {
    request.GetLevelEndMenuControlPositionAction(GetLevelEndMenuControlPoints());
  });
  // The handler reads _menu only when the event fires, so it may be subscribed before the module
  // exists, but the event must not fire before the next line has run.
  Subscribe<MenuFlowerFadeInEvent>(*this, [this] { _menu->AnimateLevelEndFlowerTransition(); });
  _menu = CreateModule<MenuModule>(GetNode());
}

void MenuModuleCreator::StartModule(MenuStartingState state, GameMode gameMode, ProgressMode progressMode,
                                    bool tapToSkip) {
  _menu->StartModule(state, gameMode, progressMode, tapToSkip);
}

void MenuModuleCreator::SetMenuState(MenuState state) { _menu->SetMenuState(state); }

void MenuModuleCreator::SetDirectlyToDaily() { _menu->directlyToDaily = true; }

void MenuModuleCreator::AnimateModuleIn(MenuStartingState state) {
  StartModule(state, _getGameMode(), CurrentProgressMode(), /*tapToSkip=*/false);
  _menu->AnimateMenuTransitionIn(/*armTapToSkip=*/false);
}

void MenuModuleCreator::HideModuleInstant() { _menu->HideMenuInstant(); }

void MenuModuleCreator::HideModuleWithAnimation(Action onHidden) {
  _menu->AnimateMenuTransitionOut(std::move(onHidden));
}

void MenuModuleCreator::NormalLeveEndEventReceived(ProgressMode progressMode, bool tapToSkip) {
  // The preparation comes before the start, and the ribbon follows only when the player is not
  // skipping.
  _menu->PrepareMenuForLevelEndAnimationIn();
  StartModule(MenuStartingState::LEVEL_END, _getGameMode(), progressMode, tapToSkip);
  if (!tapToSkip) _menu->ShowLevelEndRibbon();
}

void MenuModuleCreator::LevelEndTransitionIn(bool tapToSkip) {
  _menu->AnimateMenuUIElementsIn(tapToSkip, /*armTapToSkip=*/true);
}

void MenuModuleCreator::PrepareMenuForDailyLevelEnd() { _menu->PrepareDailyForLevelEndAnimationIn(); }

void MenuModuleCreator::OnDailyModuleFadeOutEnd() {
  // The mode is passed as DAILY outright instead of being asked of _getGameMode.
  StartModule(MenuStartingState::LEVEL_END, GameMode::DAILY, CurrentProgressMode(), /*tapToSkip=*/false);
  _menu->AnimateMenuTransitionIn(/*armTapToSkip=*/true);
}

std::vector<Vec2> MenuModuleCreator::GetLevelEndMenuControlPoints() const {
  std::vector<Vec2> points;
  // The points keep the order of the children of pathPoints, so reordering those nodes reorders
  // the path that is handed out.
  for (const Node* point : GetNode().Find("pathPoints")->Children()) points.push_back(point->WorldPosition());
  return points;
}

}  // namespace loramel
