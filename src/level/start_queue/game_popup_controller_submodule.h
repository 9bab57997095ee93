#pragma once

#include <optional>
#include <vector>

#include "core/modules/submodule.h"
#include "economy/schedule/level_event.h"
#include "engine/tween/routine.h"
#include "level/screen/game_state.h"

namespace loramel {

// A popup that may be pushed at the player before a level.
struct LevelStartPopup {
  std::function<bool()> isAvailable;
  // Opens it, and has the action called when it has closed.
  std::function<void(Action onClose)> open;
};

struct GamePopupControllerSubmoduleProperties {
  // The popup of something that the schedule lists for a level. Most have none.
  std::function<std::optional<LevelStartPopup>(LevelEvent)> GetLevelEventPopup;
  // Those that may come before any level, the most pressing first.
  std::function<std::vector<LevelStartPopup>(bool saveDataExists)> GetPushPopups;
  Action OnPopupSequenceEnd;
};

// Shows at most one popup before play begins, and then lets the level go on. What the schedule lists for a level goes
// first, but only the first time that the level is entered. The others wait for a later level.
class GamePopupControllerSubmodule final : public Submodule {
 public:
  GamePopupControllerSubmodule(GamePopupControllerSubmoduleProperties properties, BaseStateHandler& stateHandler)
      : _properties(std::move(properties)), _stateHandler(stateHandler) {}

  void HandleSaveData(bool saveDataExists) { _saveDataExists = saveDataExists; }
  // Call when the board has come to rest on the screen.
  void SetLevelStartPopupActionQueue();

 private:
  std::vector<LevelStartPopup> TakeCandidates() const;
  Routine ShowPopup(LevelStartPopup popup);
  void EndSequence();

  GamePopupControllerSubmoduleProperties _properties;
  BaseStateHandler& _stateHandler;
  bool _saveDataExists = false;
  bool _isPopupShowing = false;
};

}  // namespace loramel
