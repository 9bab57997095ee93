#include "content/levels/seed_picker.h"

#include "content/levels/level_curve.h"
#include "content/levels/level_rules.h"
#include "engine/base/unicode.h"
#include "wordsearch/generator/level_generator.h"

namespace loramel {

namespace {

// Words of the same lengths lie alike under the same seed, so each line searches from a seed of its own.
constexpr int SEEDS_BETWEEN_LINES = 1000;

template <class Predicate>
int FirstSeed(const LevelGeneratorStrategy& strategy, const std::vector<std::string>& words, int line, int tries,
              Predicate suits) {
  LevelGenerator generator(strategy);
  const int first = line * SEEDS_BETWEEN_LINES;
  for (int seed = first; seed < first + tries; ++seed) {
    const auto board = generator.GenerateLevel(words, {.seed = seed}, false);
    if (board && suits(*board)) return seed;
  }
  return NO_SEED;
}

}  // namespace

bool SeedPicker::PickSeeds(LevelSource& level, int tries) const {
  if (level.seed == NO_SEED) level.seed = PickSeed(level, tries);
  if (level.seed == NO_SEED) return false;
  if (level.squareSeed == NO_SEED) level.squareSeed = PickSquareSeed(WithoutOpposites(level), tries);
  return level.squareSeed != NO_SEED;
}

bool SeedPicker::PickSeeds(SayingSource& saying, int tries) const {
  for (SayingSource::Part& part : saying.parts) {
    if (part.seed != NO_SEED) continue;
    part.seed = FirstSeed(DAILY_STRATEGY, part.words, saying.location.line, tries, [&](const CreatedLevel& board) {
      return DAILY_SHAPE.Fits(board) && !_rudeWords.FindOnBoard(board);
    });
    if (part.seed == NO_SEED) return false;
  }
  return true;
}

int SeedPicker::PickSeed(const LevelSource& level, int tries) const {
  const BoardShape shape = DifficultyOf(level.number).shape;
  return FirstSeed(DEFAULT_STRATEGY, level.Texts(), level.number, tries, [&](const CreatedLevel& board) {
    // A clue that lay on the board would solve its own riddle.
    return shape.Fits(board) && !_rudeWords.FindOnBoard(board) && !FindStrayWord(board, level.Opposites());
  });
}

int SeedPicker::PickSquareSeed(const LevelSource& level, int tries) const {
  const BoardShape shape = SquareShapeOf(level);
  return FirstSeed(SQUARE_BOARD_STRATEGY, level.Texts(), level.number, tries, [&](const CreatedLevel& board) {
    if (!shape.Fits(board)) return false;
    // Only the words' places are shipped. The game fills the board anew, from the level's index.
    try {
      return !_rudeWords.FindOnBoard(ToSquareLevel(level, board).CreateBoard(level.number - 1));
    } catch (const Error&) {
      return false;
    }
  });
}

}  // namespace loramel
