#include "level/header/base_ui_submodule_callbacks.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "level/board/board_submodule.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/hints/hint_controller_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "payloads/level.h"

namespace loramel {

bool BaseUISubmoduleCallbacks::IsExtraWordsFull() const {
  return Get<ExtraWordControllerSubmodule>().IsExtraWordsFull();
}

float BaseUISubmoduleCallbacks::GetExtraWordsProgress() const {
  return Get<ExtraWordControllerSubmodule>().GetExtraWordProgress();
}

void BaseUISubmoduleCallbacks::OnShuffleButtonClicked() {
  Fire<ShuffleUsedEvent>();
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::SHUFFLE_USE_COUNT);
  Get<BoardSubmodule>().ShuffleButtonClicked();
  Get<LevelStatisticSubmodule>().ShuffleButtonClicked();
}

void BaseUISubmoduleCallbacks::OnHintButtonClicked() { Get<HintControllerSubmodule>().OnHintButtonClicked(); }

void BaseUISubmoduleCallbacks::OnSecondHintButtonClicked() { Get<SecondHintSubmodule>().OnSecondHintButtonClicked(); }

}  // namespace loramel
