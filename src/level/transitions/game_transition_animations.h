#pragma once

#include "engine/tween/tween.h"
#include "level/game_component_holder.h"

namespace loramel {

class Text;

// The level screen's way in and way out: the board and the words grow into place while the buttons rise from below.
class GameTransitionAnimations : public Owner {
 public:
  GameTransitionAnimations(const GameComponentHolder& components, Text& levelCountText)
      : _view(components), _levelCountText(levelCountText) {}

  // From the end of the last level the header fades in too; from anywhere else it is simply there.
  void PrepareGameSceneInAnimation(bool fromEndgame);
  Tween AnimateGameSceneIn();
  Tween AnimateGameSceneOut();

 private:
  // What follows the board a moment later.
  std::array<Handle<Node>, 3> Followers() const;
  Sequence Restart();

  GameComponentHolder _view;
  Handle<Text> _levelCountText;
  Sequence _motion;
};

}  // namespace loramel
