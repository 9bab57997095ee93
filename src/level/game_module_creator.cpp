/*
 * Takes one level module through a visit to the level screen: posed for its entrance, given a
 * level, animated in and later animated out. InitializeModule has to run first, since the other
 * methods here go through the pointer it stores.
 */
#include "level/game_module_creator.h"

#include "core/services/service_locator.h"
#include "level/game_module.h"
#include "platform/ads/mediation_manager.h"

namespace loramel {

void GameModuleCreator::InitializeModule(const GlobalComponentHolder& globalComponentHolder) {
  _gameModule = &CreateModule<GameModule>(GetNode(), globalComponentHolder);
}

void GameModuleCreator::PrepareModule(bool fromEndgame) {
  ShowScreen();
  _gameModule->PrepareGameSceneInFromMenuAnimation(fromEndgame);
}

void GameModuleCreator::AnimateModuleIn(MenuStartingState) {
  Service<MediationManager>().ShowBanner(true);
  // Builds the level first, so that the entrance has a board to animate.
  _gameModule->StartModule();
  _gameModule->AnimateGameSceneIn();
}

void GameModuleCreator::HideModuleWithAnimation(Action onHidden) {
  SetCanvasGroupInteractable(false);
  _gameModule->AnimateGameSceneOut(std::move(onHidden));
}

}  // namespace loramel
