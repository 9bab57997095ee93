#pragma once

#include "payloads/level_types.h"
#include "popups/tutorial/tutorial_balloon_controller.h"

namespace loramel {

struct GameUIHolder;

// The explanation of a special kind of level, hanging from the header's info button.
TutorialBalloonProperties LevelTypeBalloon(LevelType type, Node& infoButton);

// Opens that explanation as a popup. The state of the level is the caller's business.
void OpenLevelTypeInfo(LevelType type, const GameUIHolder& uiHolder, Action onClose);

}  // namespace loramel
