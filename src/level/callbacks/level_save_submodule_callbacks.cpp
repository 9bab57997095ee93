/*
 * Brings the submodules to the state a level starts in, either from its save or afresh. Both paths
 * tell the popup controller which case it is, prepare the word display and then fire the same
 * start event. Only the path with a save goes on after the event, to the level controller.
 */
#include "level/callbacks/level_save_submodule_callbacks.h"

#include "core/services/event_bus.h"
#include "economy/sections/section_service.h"
#include "level/board/board_submodule.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/level_types/hint_attack_level_submodule.h"
#include "level/rules/level_controller_submodule.h"
#include "level/rules/word_controller_submodule.h"
#include "level/save/base_level_save_data.h"
#include "level/start_queue/game_popup_controller_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "level/swipe/swipe_submodule.h"
#include "level/word_list/word_display_submodule.h"
#include "payloads/level.h"

namespace loramel {

// The found words go to the board, the word controller and the level controller, the hinted
// letters to the board, the word controller and the word display. They are passed on as references
// into the save.
void LevelSaveSubmoduleCallbacks::SaveDataExists(const BaseLevelSaveData& save) {
  const auto& found = save.foundWordsBoardDataList;
  const auto& hinted = save.hintedLetterSaveDataList;
  Get<GamePopupControllerSubmodule>().HandleSaveData(true);
  Get<BoardSubmodule>().HandleSaveData(found, hinted, save.disabledLetterIndexList);
  Get<WordControllerSubmodule>().HandleSaveData(found, hinted);
  Get<ExtraWordControllerSubmodule>().HandleSaveData(save.extraWordSaveDataList);
  Get<WordDisplaySubmodule>().HandleSaveData(hinted);
  Get<SwipeSubmodule>().HandleSaveData();
  // Needs only how many words were found: a save with three passes 3.
  Get<SecondHintSubmodule>().OnSaveDataLoaded(static_cast<int>(found.size()));
  Get<HintAttackLevelSubmodule>().HandleSaveData(save.hintAttackLetterSaveDataList);
  Get<LevelStatisticSubmodule>().LevelSaveExists();
  // Fired after the statistics have heard of the save, because the event carries their data.
  SendLevelStartEvent();
  // Last, because it ends the level if the save holds every word.
  Get<LevelControllerSubmodule>().HandleSaveData(found);
}

void LevelSaveSubmoduleCallbacks::SaveDataDoesNotExist() {
  Get<GamePopupControllerSubmodule>().HandleSaveData(false);
  Get<WordDisplaySubmodule>().HandleNoSaveData();
  SendLevelStartEvent();
}

void LevelSaveSubmoduleCallbacks::SendLevelStartEvent() const {
  // The type is the one last given to SetLevelType(), so that call must precede either path;
  // otherwise the event says NORMAL.
  Fire(LevelStartedEvent{Get<LevelStatisticSubmodule>().SaveData(), Service<SectionService>().GetProgressMode(),
                         _levelType});
}

}  // namespace loramel
