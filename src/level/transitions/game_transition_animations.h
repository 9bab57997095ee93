#pragma once

#include "engine/tween/tween.h"
#include "level/screen/play_component_holder.h"

namespace loramel {

class Text;

// In seconds.
struct ExitTiming {
  float delay = 0;
  float titleSeconds = 0;
  // The whole header, gear and all, fades with the title where no screen's own gear comes in to take its place.
  bool headerLeaves = false;
  float shrinkSeconds = 0;
  float followerLag = 0;
};

// The way in and way out of a level or the daily puzzle: the board and the words grow into place while the buttons rise
// from below.
class GameTransitionAnimations : public Owner {
 public:
  // The followers grow and shrink a moment after the board.
  GameTransitionAnimations(const PlayComponentHolder& components, Text& levelCountText,
                           std::vector<Handle<Node>> followers, ExitTiming exit)
      : _view(components), _levelCountText(levelCountText), _followers(std::move(followers)), _exit(exit) {}

  // From the end of the last level the header fades in too; from anywhere else it is simply there.
  void PrepareGameSceneInAnimation(bool fromEndgame);
  Tween AnimateGameSceneIn();
  Tween AnimateGameSceneOut();

 private:
  Sequence Restart();

  PlayComponentHolder _view;
  Handle<Text> _levelCountText;
  std::vector<Handle<Node>> _followers;
  ExitTiming _exit;
  Sequence _motion;
};

}  // namespace loramel
