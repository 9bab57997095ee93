/*
 * Passes the end of a level on to the submodule that plays it out, with a separate path for key
 * word levels.
 */
#include "level/callbacks/level_controller_submodule_callbacks.h"

#include "level/level_end/level_end_submodule.h"
#include "level/level_types/key_word_level_submodule.h"

namespace loramel {

void LevelControllerSubmoduleCallbacks::OnLevelEnd() { Get<LevelEndSubmodule>().LevelEndLogic(); }

void LevelControllerSubmoduleCallbacks::OnKeyWordLevelEnd(bool keyWordTriggered) {
  // The state changes before the key word ending starts, so that ending already runs under
  // LEVEL_END.
  ChangeGameState(GameState::LEVEL_END);
  Get<KeyWordLevelSubmodule>().OnKeyWordLevelEnd(keyWordTriggered);
}

}  // namespace loramel
