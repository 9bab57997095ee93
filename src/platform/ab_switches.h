#pragma once

#include <optional>

#include "engine/base/owner.h"
#include "payloads/game_modes.h"

// Remote switches that change the look of levels for a test group. Neither is stored, and a malformed one is off.
namespace loramel {

// Whether the board and the word list use the medium weight of the font.
class GameplayFontConfig : public Owner {
 public:
  GameplayFontConfig();

  bool IsMediumFontActive();

 private:
  std::optional<bool> _isMediumFontActive;
};

// Whether English levels use the vertical layout. The switch holds still while a level screen is set up.
class BoardOrientationABManager {
 public:
  static void Initialize() { ControlABOnLevelStart(); }
  static void ControlABOnLevelStart();

  static bool IsVerticalLayout();
  static bool IsVerticalForNormalMode(GameMode gameMode) { return gameMode == GameMode::NORMAL && IsVerticalLayout(); }
};

}  // namespace loramel
