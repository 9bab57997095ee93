#pragma once

#include "core/modules/submodule.h"
#include "level/level_end/logo_animation_controller.h"
#include "level/screen/play_component_holder.h"

namespace loramel {

struct DailyLevelEndSubmoduleProperties {
  PlayComponentHolder screen;
  // Counts the part and winds it up.
  Action OnLevelEnd;
  // Resets the module and builds the second part.
  Action CreateNewGame;
  Action OnGameToGameAnimationComplete;
  Action LevelEndToMenu;
};

// Leads on from a solved part: the first slides straight into the second, and the second shows the logo and hands over
// to the menu.
class DailyLevelEndSubmodule final : public Submodule {
 public:
  explicit DailyLevelEndSubmodule(DailyLevelEndSubmoduleProperties properties) : _properties(std::move(properties)) {}

  void OnLevelCreated() { _loadMenuEventSent = false; }
  void LevelEndLogic();

 private:
  void GameToGameAnimation();
  void GameToMenuAnimation();
  void LoadMenu();

  DailyLevelEndSubmoduleProperties _properties;
  Handle<LogoAnimationController> _logoAnimationController;
  bool _loadMenuEventSent = false;
};

}  // namespace loramel
