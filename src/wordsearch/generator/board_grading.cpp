/*
 * Sorts seeds into lists by the look of their boards. GenerateBulkLevel generates one board per
 * seed, drops those outside the limits or refused by the judge, and files a short record of the
 * others under the type that CategorizeLevel gives them. A BoardFilter tests such records by size
 * and crossings, with no need to generate the board again.
 */
#include "wordsearch/generator/board_grading.h"

namespace loramel {
namespace {

// So many words may run the other way on a board that still counts as mostly straight or mostly diagonal.
int ToleratedExceptions(int wordCount) {
  // A plain fifth rounds down to 0 for 4 words and to 1 for 9, so these sizes have allowances of
  // their own. From 11 words on the fifth applies, starting at 2; one or two words allow no
  // exception.
  if (wordCount >= 3 && wordCount <= 6) return 1;
  if (wordCount >= 7 && wordCount <= 10) return 2;
  return wordCount / 5;
}

}  // namespace

std::string_view ToString(BoardTypes type) {
  // Indexed by the value of the type, so the names must keep the order of the enumerators. A value
  // beyond them makes at() throw.
  constexpr std::array<std::string_view, BOARD_TYPE_COUNT> NAMES = {
      "FULLCROSSED", "CROSSED", "FULLSTRAIGHT", "FULLVERTICAL", "FULLHORIZONTAL", "STRAIGHT", "BALANCED"};
  return NAMES.at(static_cast<size_t>(type));
}

BoardTypes CategorizeLevel(const CreatedLevel& level) {
  const int total = static_cast<int>(level.words.size());
  const int diagonal = level.CountWords(IsDiagonal);
  // Comes first, so a level without words, where all counts are 0, is FULLCROSSED.
  if (diagonal == total) return BoardTypes::FULLCROSSED;
  if (level.CountWords(IsHorizontal) == total) return BoardTypes::FULLHORIZONTAL;
  if (level.CountWords(IsVertical) == total) return BoardTypes::FULLVERTICAL;
  if (diagonal == 0) return BoardTypes::FULLSTRAIGHT;
  if (diagonal <= ToleratedExceptions(total)) return BoardTypes::STRAIGHT;
  // With 8 words 2 exceptions are allowed: 1 or 2 diagonal words give STRAIGHT, 6 or 7 CROSSED,
  // and 3 to 5 BALANCED.
  return total - diagonal <= ToleratedExceptions(total) ? BoardTypes::CROSSED : BoardTypes::BALANCED;
}

bool AcceptanceLimits::Accepts(const LevelStats& stats) const {
  return stats.boardRatio > minBoardRatio && stats.boardRatio < maxBoardRatio &&
         stats.reverseRatio <= maxReverseRatio && stats.diagonalReverseRatio <= maxDiagonalReverseRatio &&
         stats.horizontalReverseRatio <= maxHorizontalReverseRatio &&
         stats.verticalReverseRatio <= maxVerticalReverseRatio;
}

bool BoardFilter::IsSatisfiedBy(const FilterInfo& info) const {
  // The flags are compared for equality, so a default filter matches only boards without
  // crossings.
  return (rows <= 0 || rows == info.row) && (columns <= 0 || columns == info.col) &&
         hasIntersection == (info.intersectionCount > 0) &&
         hasFirstLetterIntersection == (info.firstLetterIntersectionCount > 0);
}

void GradedBoards::GenerateBulkLevel(LevelGenerator& generator, const std::vector<std::string>& words,
                                     LevelGenerationInput input, const AcceptanceLimits& limits, const Judge& serves) {
  // The run starts after the last accepted seed: seed 0 never gives the same board twice, and any other is on a list
  // already.
  const int first = _lastUsedSeed + 1;
  // The first run covers seeds 1 to 10000. If 9990 was the last one accepted, the next run covers
  // 9991 to 19990.
  for (input.seed = first; input.seed < first + SEEDS_PER_RUN; ++input.seed) {
    // Not recursive: a level from a later seed would otherwise be filed under this one.
    const auto level = generator.GenerateLevel(words, input, false);
    if (!level || !limits.Accepts(level->CalculateStats()) || (serves && !serves(*level))) continue;
    _boards[static_cast<size_t>(CategorizeLevel(*level))].push_back({input.seed, level->rowCount, level->columnCount,
                                                                     level->intersectionCount,
                                                                     level->firstLetterIntersectionCount});
    _lastUsedSeed = input.seed;
  }
}

}  // namespace loramel
