#pragma once

#include "core/modules/submodule.h"
#include "level/level_end/level_end_orbs.h"
#include "level/level_end/logo_animation_controller.h"
#include "level/screen/play_component_holder.h"
#include "payloads/game_modes.h"
#include "payloads/level_types.h"

namespace loramel {

class LevelEndSubmoduleCallbacks;
struct Level;

// Ends a level: it has it counted, once, and then leads on. A continuous level slides straight into the next. Any other
// shows the logo and sends its words to the menu's flower as orbs, which a tap cuts short.
class LevelEndSubmodule final : public Submodule {
 public:
  // `createNewGame` resets the module and builds the next level.
  LevelEndSubmodule(const PlayComponentHolder& screen, Node& transitionCanvas, LevelEndSubmoduleCallbacks& callbacks,
                    Action createNewGame);

  void OnLevelCreated(const Level& level);

  // The next two in one. A key-word level has its fireworks between them.
  void LevelEndLogic();
  void MarkLevelComplete();
  void PlayLevelEndTransition();

 private:
  void GameToGameAnimation();
  void GameToMenuAnimation();
  void AnimateMenuTransition();
  void OnControlPointPositionsReceived(std::vector<Vec2> controlPoints);
  void OnTapToSkip();
  void LoadMenu(bool tapToSkip);

  PlayComponentHolder _screen;
  Handle<Node> _transitionCanvas;
  LevelEndSubmoduleCallbacks& _callbacks;
  Action _createNewGame;

  int _levelNumber = 0;
  LevelType _levelType = LevelType::NORMAL;
  bool _isContinuous = false;
  // As it was before the level was counted.
  ProgressMode _progressMode = ProgressMode::DEFAULT;
  bool _levelMarkedComplete = false;
  bool _loadMenuEventSent = false;

  Handle<LogoAnimationController> _logoAnimationController;
  LevelEndOrbs _orbs;
  Tween _delayedLoadMenuEventTween;
};

}  // namespace loramel
