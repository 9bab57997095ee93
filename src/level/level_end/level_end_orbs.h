#pragma once

#include "level/board/word_highlight.h"
#include "level/level_end/level_to_menu_orb_holder.h"

namespace loramel {

// The flock of orbs that the found words of one level turn into.
class LevelEndOrbs {
 public:
  struct Launch {
    std::vector<Handle<WordHighlight>> highlights;
    // The upper and the lower end of the band over which the highlights spread as they shrink.
    Vec2 band{0};
    std::vector<Vec2> controlPoints;
    Handle<Node> transitionCanvas;
    bool firstStage = false;
    // For the level that brings in the harvest of a continuous run.
    bool withExtraOrbs = false;
  };

  // The rightmost leaves first. Answers how long it is until the menu should be there to receive them.
  float Animate(Launch launch);
  void KillOrbs();

 private:
  LevelToMenuOrbHolder& CreateOrb(const WordHighlight& highlight);

  std::vector<Handle<LevelToMenuOrbHolder>> _orbs;
};

}  // namespace loramel
