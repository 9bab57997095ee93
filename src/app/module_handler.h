#pragma once

#include "core/ui/global_component_holder.h"
#include "payloads/navigation.h"

namespace loramel {

class BaseModuleCreator;
class DailyModuleCreator;
class GameModuleCreator;
class MenuModuleCreator;

// Decides which screen is shown, makes each when it is first needed, and switches between them at the bus's request.
//
// The screens are children of its node and go with it. The menu is always there, under the others, since its scenery is
// theirs too. The level exists in one layout at a time, and never beside the daily puzzle.
class ModuleHandler final : public Component {
 public:
  // Opens the first screen.
  ModuleHandler(Node& node, const GlobalComponentHolder& globalComponentHolder);

 private:
  void OpenFirstScreen();
  void HandleStartWithDaily();
  void LoadMenuWithoutShowing();

  void LoadGameModule(const LoadGameEvent& event);
  void LoadDailyModule();
  void LoadMenuModule();
  void LevelEndMenuTransition(const LevelEndTransitionEvent& event);
  void DailyLevelEndEventReceived();

  // Makes the level screen in the layout that is due, in place of one in the other layout.
  GameModuleCreator& SetGameModule();
  void DestroyGameModule();
  // The current screen is reset and plays its way out before the next one comes in.
  void SwitchTo(BaseModuleCreator& next);
  // The current screen plays its way out as it stands, and is reset once the menu has been told to come in.
  void ReturnToMenu(Action enterMenu);

  GlobalComponentHolder _globalComponentHolder;
  Handle<MenuModuleCreator> _menuModuleCreator;
  Handle<GameModuleCreator> _gameModuleCreator;
  bool _isVerticalLayout = false;
  Handle<DailyModuleCreator> _dailyModuleCreator;
  Handle<BaseModuleCreator> _currentModuleCreator;
  // Which game screen was entered last.
  GameMode _gameMode = GameMode::NORMAL;
  // The finished level's last moments on the screen.
  Tween _levelFadeOut;
};

}  // namespace loramel
