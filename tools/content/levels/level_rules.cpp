/*
 * Makes boards from committed seeds and works out what the vertical layout makes of a level.
 * `WithoutOpposites` comes first there: its result gives the words to generate, the shape to
 * expect and the types to write out, and mixing it with the level as written would make these
 * disagree.
 */
#include "content/levels/level_rules.h"

#include <algorithm>

#include "content/levels/level_curve.h"
#include "engine/base/unicode.h"
#include "wordsearch/generator/level_generator.h"

namespace loramel {

bool Overlap(const std::string& a, const std::string& b) {
  // The references are swapped, not the strings. At equal length only the same word or its mirror
  // image is found, as with STAR and RATS.
  const auto& [shorter, longer] = a.size() < b.size() ? std::tie(a, b) : std::tie(b, a);
  return longer.find(shorter) != longer.npos || longer.find(Reverse(shorter)) != longer.npos;
}

LevelSource WithoutOpposites(const LevelSource& level) {
  if (level.Opposites().empty()) return level;
  LevelSource square = level;
  square.words.clear();
  // Adds whole pairs until there are at least as many words as before: 8 words become 4 pairs, 5
  // become 3 pairs and so 6 words. It counts on every word having an opposite.
  for (size_t i = 0; square.words.size() < level.words.size(); ++i) {
    square.words.push_back({level.words[i].text});
    square.words.push_back({level.words[i].opposite});
  }
  return square;
}

BoardShape SquareShapeOf(const LevelSource& square) {
  // Needs at least one word, as the maximum of an empty range is undefined.
  const int longestWord = CharacterCount(std::ranges::max(square.Texts(), {}, CharacterCount));
  return DifficultyOf(square.number).shape.Squared(longestWord);
}

JsonLevelEntry ToSquareLevel(const LevelSource& level, const CreatedLevel& board) {
  JsonLevelEntry entry{level.theme, board.rowCount, board.columnCount,
                       std::string(level.type ? LevelTypeCode(*level.type) : "")};
  for (const auto& [word, placement] : board.words) {
    // Every word on the board must be in `level`, as the result of the search is used unchecked.
    const WordType type = std::ranges::find(level.words, word, &SourceWord::text)->type;
    entry.words.push_back({placement.row, placement.column, std::string(ToString(placement.direction)), word,
                           std::string(WordTypeMark(type))});
  }
  return entry;
}

void CheckLevelCount(Project& project, const LevelFolder& folder, const std::vector<LevelSource>& levels) {
  const auto count = std::ssize(levels);
  if (count < LEVEL_COUNT) {
    const Location end = levels.empty() ? Location{folder.File(LevelFolder::LEVELS).path} : levels.back().location;
    project.Report(end, fmt::format("There are {} levels, and a language has {}: run loramel-content levels to "
                                    "compose the rest.",
                                    count, LEVEL_COUNT));
  }
}

CreatedLevel GenerateCommitted(const LevelGeneratorStrategy& strategy, const std::vector<std::string>& words,
                               int seed) {
  if (seed == NO_SEED) Fail("{}", MISSING_SEED_FAULT);
  LevelGenerator generator(strategy);
  const auto board = generator.GenerateLevel(words, {.seed = seed}, false);
  if (!board) Fail("Seed {} gives no board. {}", seed, generator.GetFailure());
  return *board;
}

JsonLevelEntry CommittedSquareLevel(const LevelSource& level) {
  // The level must have a square seed, as the optional is read without a test.
  const LevelSource square = WithoutOpposites(level);
  return ToSquareLevel(square, GenerateCommitted(SQUARE_BOARD_STRATEGY, square.Texts(), *level.squareSeed));
}

}  // namespace loramel
