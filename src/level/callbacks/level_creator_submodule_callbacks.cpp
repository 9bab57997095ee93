/*
 * Spreads a newly created level to everything that plays a part in it. Services and the event come
 * first, then the colours and the board, then the rules, hints, word list, header, tutorials and
 * statistics, and after them the save. Each submodule gets just the part of the level that it
 * takes, such as the words, their count or the type. The order of the calls matters, so a new
 * submodule needs a considered place in it.
 */
#include "level/callbacks/level_creator_submodule_callbacks.h"

#include "core/services/event_bus.h"
#include "economy/sections/section_service.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "level/board/board_submodule.h"
#include "level/board/color_constants.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/header/game_ui_submodule.h"
#include "level/hints/hint_controller_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/intro/game_level_intro_submodule.h"
#include "level/level_end/level_end_submodule.h"
#include "level/level_types/hint_attack_level_submodule.h"
#include "level/level_types/windy_level_submodule.h"
#include "level/rewarded_offer/in_game_rewarded_submodule.h"
#include "level/rules/level_controller_submodule.h"
#include "level/rules/word_controller_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "level/swipe/swipe_submodule.h"
#include "level/tutorial/game_tutorial_submodule.h"
#include "level/word_list/word_display_submodule.h"
#include "payloads/level.h"
#include "wordsearch/levels/level.h"

namespace loramel {

void LevelCreatorSubmoduleCallbacks::OnLevelCreated(const Level& level) {
  Service<SectionService>().OnLevelCreated();
  // Goes out before the submodules below have been given the level, so a handler that runs at once
  // can't count on them being ready.
  Fire(LevelCreatedEvent{level.levelType});
  // What the level will add to the player's contest score.
  if (auto* contest = FindService<WeeklyContestManager>())
    contest->SetLevelWordCount(static_cast<int>(level.words.size()));
  // Runs ahead of the board and the save, so that the level's colours are set up before either
  // handles the level.
  ColorConstants::InitializeLevelColors();
  // The board comes before the submodules that its callbacks report to, among them the second
  // hint, swiping and the word list.
  Get<BoardSubmodule>().OnLevelCreated(level, GameMode::NORMAL);
  Get<WordControllerSubmodule>().OnLevelCreated(level.words);
  Get<ExtraWordControllerSubmodule>().OnLevelCreated();
  Get<HintControllerSubmodule>().OnLevelCreated(level.words);
  // Needs only how many words there are, unlike the first hint, which gets the words.
  Get<SecondHintSubmodule>().OnLevelCreated(static_cast<int>(level.words.size()));
  Get<WindyLevelSubmodule>().OnLevelCreated(level.levelType);
  Get<HintAttackLevelSubmodule>().OnLevelCreated(level.levelType, level.words);
  Get<SwipeSubmodule>().SetWords(level.words);
  Get<WordDisplaySubmodule>().OnLevelCreated(level.words, level.levelType);
  Get<LevelControllerSubmodule>().OnLevelCreated(level.words, level.levelType);
  Get<GameUISubmodule>().OnLevelCreated(level);
  Get<GameTutorialSubmodule>().OnLevelCreated(level);
  Get<GameLevelIntroSubmodule>().OnLevelCreated(level);
  Get<LevelEndSubmodule>().OnLevelCreated(level);
  // The statistics identify the level by text, so level 12 is passed as "12".
  Get<LevelStatisticSubmodule>().OnLevelCreated(std::to_string(level.level), GameMode::NORMAL);
  // This replays the save, so everything that it restores must have its level by now.
  Get<LevelSaveSubmodule>().OnLevelCreated(level, GameMode::NORMAL);
  // Follows the save, so it starts on a level whose progress has already been handed back.
  Get<InGameRewardedSubmodule>().OnLevelCreated(GameMode::NORMAL);
  Get<HintReminderSubmodule>().OnLevelCreated(level.level);
}

}  // namespace loramel
