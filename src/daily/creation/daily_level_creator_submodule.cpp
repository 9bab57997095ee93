/*
 * Picks the daily puzzle due, generates the board for its current part and passes the finished
 * level to a callback. The stored counter chooses the puzzle and the stage its first or second
 * part.
 */
#include "daily/creation/daily_level_creator_submodule.h"

#include <algorithm>

#include "core/localization/devad_localization.h"
#include "level/creation/level_creator_submodule.h"
#include "wordsearch/generator/level_generator.h"
#include "wordsearch/levels/level_data_parser.h"
#include "wordsearch/levels/level_generator_conversions.h"

namespace loramel {

const DailyLevelData& GetDailyPuzzle(int levelCounter) {
  const auto& puzzles = LevelDataParser::GetDailyLevels(DevadLocalization::GetLanguageCode());
  // Starts over after the last puzzle: of 30, counter 30 gives the first again. Negative counters
  // are raised to 0 before the unsigned remainder is taken.
  return puzzles[std::max(levelCounter, 0) % puzzles.size()];
}

void DailyLevelCreatorSubmodule::CreateLevel(bool fromMenu) {
  _onLevelCreated(BuildPart(DailyGameMenuManager::GetDailyLevelIndexTuple()), fromMenu);
}

Level DailyLevelCreatorSubmodule::BuildPart(DailyLevelIndex index) {
  const auto& [first, second] = GetDailyPuzzle(index.levelCounter);
  const LevelData& part = index.stageIndex == 0 ? first : second;

  Level level = ConvertToLevelClass(GenerateBoard(part, DAILY_STRATEGY));
  // Adding in 64 bits keeps the largest int from overflowing. Counter 7, stage 1 gives the id
  // "8,2".
  level.level = static_cast<int>(index.levelCounter + int64_t{1});
  level.dailyLevelId = fmt::format("{},{}", level.level, index.stageIndex + int64_t{1});
  level.levelTheme = part.levelTheme;
  level.dailyQuoteString = part.dailyLevelQuote;
  level.dailyWordSearchStartIndex = part.dailyWordSearchStartIndex;

  const std::vector<std::string> texts = part.GetWords();
  for (const auto& word : level.words) {
    const auto position = std::ranges::find(texts, word->word) - texts.begin();
    word->wordIndex = part.dailyWordSearchStartIndex + static_cast<int>(position);
  }
  // Puts the words back into the order of the part's own list, whatever order the generator left
  // them in.
  std::ranges::sort(level.words, {}, &Word::wordIndex);
  return level;
}

}  // namespace loramel
