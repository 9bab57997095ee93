#pragma once

#include "core/ui/global_component_holder.h"
#include "payloads/navigation.h"

namespace loramel {

class BaseModuleCreator;
class GameModuleCreator;

// Decides which screen is shown, makes each when it is first needed, and switches between them at the bus's request.
//
// The screens are children of its node and go with it. The level exists in one layout at a time.
class ModuleHandler final : public Component {
 public:
  // Opens the first screen.
  ModuleHandler(Node& node, const GlobalComponentHolder& globalComponentHolder);

 private:
  void OpenFirstScreen();
  void LoadGameModule(const LoadGameEvent& event);

  // Makes the level screen in the layout that is due, in place of one in the other layout.
  GameModuleCreator& SetGameModule();
  void DestroyGameModule();
  // The current screen is reset and plays its way out before the next one comes in.
  void SwitchTo(BaseModuleCreator& next);

  GlobalComponentHolder _globalComponentHolder;
  Handle<GameModuleCreator> _gameModuleCreator;
  bool _isVerticalLayout = false;
  Handle<BaseModuleCreator> _currentModuleCreator;
  // Which game screen was entered last.
  GameMode _gameMode = GameMode::NORMAL;
};

}  // namespace loramel
