#pragma once

#include "payloads/level_types.h"

// A special level announces its kind once, however often the player comes back to it.
namespace loramel {

bool IsLevelTypeIntroAlreadyShownThisLevel();
void MarkLevelTypeIntroShown();

// The kinds that have an icon to fly into the header.
bool HasIntroPopup(LevelType type);
inline bool WillShowIntroPopup(LevelType type) {
  return HasIntroPopup(type) && !IsLevelTypeIntroAlreadyShownThisLevel();
}

}  // namespace loramel
