#include "app/module_handler.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "engine/templates/template_library.h"
#include "level/game_module_creator.h"
#include "platform/ab_switches.h"

namespace loramel {

ModuleHandler::ModuleHandler(Node& node, const GlobalComponentHolder& globalComponentHolder)
    : Component(node), _globalComponentHolder(globalComponentHolder) {
  OpenFirstScreen();
  Subscribe<LoadGameEvent>(*this, &ModuleHandler::LoadGameModule);
}

void ModuleHandler::OpenFirstScreen() {
  LoadGameModule({});
  PlayerPrefsManager::SetBool(PlayerPrefKeys::FIRST_OPEN, false);
}

void ModuleHandler::LoadGameModule(const LoadGameEvent& event) {
  _gameMode = GameMode::NORMAL;
  GameModuleCreator& level = SetGameModule();
  if (!level.IsInitialized()) level.InitializeModule(_globalComponentHolder);
  level.PrepareModule(event.fromEndgame);
  SwitchTo(level);
}

GameModuleCreator& ModuleHandler::SetGameModule() {
  BoardOrientationABManager::ControlABOnLevelStart();
  const bool vertical = BoardOrientationABManager::IsVerticalLayout();
  if (std::exchange(_isVerticalLayout, vertical) != vertical) DestroyGameModule();
  if (!_gameModuleCreator) {
    _gameModuleCreator = Instantiate<GameModuleCreator>(
        vertical ? GameModuleCreator::VERTICAL_TEMPLATE : GameModuleCreator::TEMPLATE, GetNode());
  }
  return *_gameModuleCreator;
}

void ModuleHandler::DestroyGameModule() {
  if (_gameModuleCreator) _gameModuleCreator->DestroyModule();
}

void ModuleHandler::SwitchTo(BaseModuleCreator& next) {
  const Handle<BaseModuleCreator> previous = std::exchange(_currentModuleCreator, next);
  if (!previous) return next.AnimateModuleIn();
  previous->ResetModule().HideModuleWithAnimation(next.WhileAlive([&next] { next.AnimateModuleIn(); }));
}

}  // namespace loramel
