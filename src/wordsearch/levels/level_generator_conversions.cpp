/*
 * Carries a generated board over to a running level: each placed word passes through the word
 * conversion and keeps its order, and whatever is not set here keeps its default.
 */
#include "wordsearch/levels/level_generator_conversions.h"

namespace loramel {

std::shared_ptr<Word> ConvertToWordClass(const PlacedWord& placedWord) {
  const auto& [row, column, direction] = placedWord.placement;
  return std::make_shared<Word>(Word{
      .word = placedWord.word,
      .startingColumn = column,
      .startingRow = row,
      .directionIndexVector = GridStep(direction),
      .direction = direction,
  });
}

Level ConvertToLevelClass(const CreatedLevel& createdLevel) {
  Level level{.boardData = createdLevel.board, .seed = createdLevel.usedSeed};
  for (const PlacedWord& word : createdLevel.words) level.words.push_back(ConvertToWordClass(word));
  return level;
}

}  // namespace loramel
