/*
 * Settles a finished level in a fixed order: the completion event goes out, the stored level
 * number rises, and the sections and then the submodules hear of the end before the game state
 * changes. The remaining methods serve the closing animations: they fade the screen, fire the
 * event that leads to the menu, or fetch highlight data from the board. The class has no fields of
 * its own and looks up each submodule when it needs it.
 */
#include "level/callbacks/level_end_submodule_callbacks.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/sections/section_service.h"
#include "level/board/board_submodule.h"
#include "level/header/game_ui_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/level_end/level_end_reward.h"
#include "level/rewarded_offer/in_game_rewarded_submodule.h"
#include "level/rules/level_controller_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/start_queue/game_popup_controller_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "level/statistics/level_streak_submodule.h"
#include "level/tutorial/game_tutorial_submodule.h"
#include "payloads/level.h"
#include "payloads/navigation.h"
#include "platform/ads/mediation_manager.h"

namespace loramel {

void LevelEndSubmoduleCallbacks::OnLevelEnd(LevelType levelType) {
  auto& sections = Service<SectionService>();
  // Goes first, so the event carries the progress mode as it stood before the sections hear of the
  // end.
  SendLevelCompleteEvent(levelType);
  // Also read before sections.OnLevelEnd(), so a change of mode there cannot send the increase to
  // the wrong counter. A level raises one of the two counters, never both.
  const bool isLegendary = sections.GetProgressMode() == ProgressMode::LEGENDARY;
  PlayerPrefsManager::IncreaseInt(isLegendary ? PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL : PlayerPrefKeys::PLAYER_LEVEL);
  sections.OnLevelEnd();
  Get<BoardSubmodule>().OnLevelEnd();
  Get<GameTutorialSubmodule>().OnLevelEnd();
  Get<InGameRewardedSubmodule>().OnLevelEnd();
  Get<LevelStreakSubmodule>().OnLevelEnd();
  Get<LevelSaveSubmodule>().OnLevelEnd();
  Get<HintReminderSubmodule>().OnLevelEnd();
  ChangeGameState(GameState::LEVEL_END);
  HandleLevelEndProgressAB();
}

void LevelEndSubmoduleCallbacks::OnGameToGameAnimationComplete() {
  Get<GamePopupControllerSubmodule>().SetLevelStartPopupActionQueue();
}

void LevelEndSubmoduleCallbacks::LevelEndFadeAnimation(float seconds) {
  Service<MediationManager>().InitializeAdFormats();
  Get<GameUISubmodule>().FadeTopAreaCanvasGroup(0, seconds);
  Get<BoardSubmodule>().LevelEndAnimation(seconds);
  Fire<MenuFlowerFadeInEvent>();
}

void LevelEndSubmoduleCallbacks::SendLoadMenuEvent(ProgressMode mode, bool tapToSkip) {
  // The section progress is read at this moment, while the mode is whatever the caller passes.
  Fire(LevelEndTransitionEvent{Service<SectionService>().GetSectionProgressEnum(), mode, tapToSkip});
}

std::vector<Handle<WordHighlight>> LevelEndSubmoduleCallbacks::GetFoundWordHighlights() const {
  return Get<BoardSubmodule>().GetFoundWordHighlights();
}

Vec2 LevelEndSubmoduleCallbacks::GetMinAndMaxHighlightPosition() const {
  return Get<BoardSubmodule>().GetMinAndMaxHighlightPosition();
}

void LevelEndSubmoduleCallbacks::SendLevelCompleteEvent(LevelType levelType) {
  auto& statistics = Get<LevelStatisticSubmodule>();
  // Comes before SaveData(), so that the event describes statistics that have already been told of
  // the end.
  statistics.OnLevelEnd();
  // A negative number of words left is sent as 0: -1 becomes 0, while 2 stays 2.
  Fire(LevelCompletedEvent{statistics.SaveData(), Service<SectionService>().GetProgressMode(), levelType,
                           std::max(0, Get<LevelControllerSubmodule>().GetWordLeftCount())});
}

}  // namespace loramel
