#pragma once

#include "engine/base/math.h"
#include "level/screen/submodule_callbacks.h"
#include "payloads/game_modes.h"
#include "payloads/level_types.h"

namespace loramel {

class WordHighlight;

// Counts a finished level, winds it up, and gives its last animations what they need of the others.
class LevelEndSubmoduleCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void OnLevelEnd(LevelType levelType);
  void OnGameToGameAnimationComplete();
  // Leaves only the highlights on the screen, and the menu's flower coming in behind them.
  void LevelEndFadeAnimation(float seconds);
  void SendLoadMenuEvent(ProgressMode mode, bool tapToSkip);

  std::vector<Handle<WordHighlight>> GetFoundWordHighlights() const;
  Vec2 GetMinAndMaxHighlightPosition() const;

 private:
  void SendLevelCompleteEvent(LevelType levelType);
};

}  // namespace loramel
