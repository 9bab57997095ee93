/*
 * Subscribes to found words on windy levels only, cancelling the previous level's subscription
 * first so that gusts don't double.
 */
#include "level/level_types/windy_level_submodule.h"

#include "core/services/event_bus.h"
#include "payloads/level.h"

namespace loramel {

void WindyLevelSubmodule::OnLevelCreated(LevelType levelType) {
  UntilReset().CancelAll();
  if (levelType == LevelType::WINDY) Subscribe<WordFoundEvent>(UntilReset(), _removeLetters);
}

}  // namespace loramel
