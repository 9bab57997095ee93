/*
 * Passes the screen's calls to show and hide on to the DailyModule that it creates.
 */
#include "daily/daily_module_creator.h"

#include "daily/daily_module.h"

namespace loramel {

DailyModuleCreator::DailyModuleCreator(Node& node)
    : PlayModuleCreator(node), _dailyModule(CreateModule<DailyModule>(node)) {}

void DailyModuleCreator::PrepareModule() {
  ShowScreen();
  _dailyModule.PrepareGameSceneInFromMenuAnimation();
}

void DailyModuleCreator::AnimateModuleIn(MenuStartingState) {
  // The part is built first, so that the entry animation brings in a finished level.
  _dailyModule.StartModule(/*fromMenu=*/true);
  _dailyModule.AnimateGameSceneIn();
}

void DailyModuleCreator::HideModuleWithAnimation(Action onHidden) {
  SetCanvasGroupInteractable(false);
  _dailyModule.AnimateGameSceneOut(std::move(onHidden));
}

}  // namespace loramel
