/*
 * Builds the quote of a two-part daily puzzle by putting words or underscores in the place of its
 * numbered marks. Current picks the puzzle and the count of solved parts from the daily
 * bookkeeping, and Of fills each part accordingly.
 */
#include "menu/daily/daily_page_quote.h"

#include <algorithm>

#include "core/utils/text_formatting.h"
#include "daily/creation/daily_level_creator_submodule.h"
#include "daily/daily_texts.h"

namespace loramel {
namespace {

std::string FillPart(const LevelData& part, bool isSolved, const std::vector<FoundWordSaveData>& found) {
  std::string quote = part.dailyLevelQuote;
  int mark = part.dailyWordSearchStartIndex;
  for (const std::string& word : part.GetWords()) {
    const bool isShown = isSolved || std::ranges::count(found, word, &FoundWordSaveData::word) > 0;
    const std::string shown = WithColor(isShown ? word : Underscores(word), "#000000FF");
    // Marks are matched to words by order alone: from a start index of 3, two words fill marks 3
    // and 4.
    quote = FillQuoteMark(quote, mark++, WithFont(shown, UNDERSCORE_FONT));
  }
  return quote;
}

}  // namespace

DailyPageQuote DailyPageQuote::Current(const FoundWordsOf& foundWordsOf) {
  const auto [counter, stage] = DailyGameMenuManager::GetDailyLevelIndexTuple();
  if (DailyGameMenuManager::IsDailyGamePlayedToday()) {
    // A counter of 5 shows puzzle 4 here, and a counter of 0 stays at puzzle 0.
    return Of(GetDailyPuzzle(std::max(counter, 1) - 1), DailyGameMenuManager::DAILY_MAX_STAGE, foundWordsOf);
  }
  return Of(GetDailyPuzzle(counter), stage == 0 ? 0 : 1, foundWordsOf);
}

DailyPageQuote DailyPageQuote::Of(const DailyLevelData& puzzle, int solvedParts, const FoundWordsOf& foundWordsOf) {
  const auto fill = [&](const LevelData& part, int stage) {
    // With one solved part, the first is filled whole and the second asks for its found words.
    return FillPart(part, stage < solvedParts,
                    stage == solvedParts ? foundWordsOf(part) : std::vector<FoundWordSaveData>());
  };
  return {puzzle.first.levelTheme, '"' + fill(puzzle.first, 0) + ' ' + fill(puzzle.second, 1) + '"'};
}

}  // namespace loramel
