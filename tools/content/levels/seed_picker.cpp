/*
 * Finds seeds by trial: it generates a board from a line's words and one seed after another, and
 * takes the first that has the right shape and shows no rude word. `ForgetUnfitSeeds` puts stored
 * seeds to the same tests and sets those that fail back to NO_SEED, which is what `PickSeeds`
 * looks for; it leaves other seeds alone. Both must use the same strategy and words for a kind of
 * board, or a seed would be judged by a board other than its own.
 */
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
    // The generator may find no board for a seed; that seed is passed over like one that does not
    // suit.
    const auto board = generator.GenerateLevel(words, {.seed = seed}, false);
    if (board && suits(*board)) return seed;
  }
  return NO_SEED;
}

}  // namespace

bool SeedPicker::PickSeeds(LevelSource& level, int tries) const {
  if (level.seed == NO_SEED) level.seed = PickSeed(level, tries);
  // The square search is spared when the level has no first seed. On failure the level may be left
  // with one seed found and the other missing.
  if (level.seed == NO_SEED) return false;
  if (level.squareSeed == NO_SEED) level.squareSeed = PickSquareSeed(WithoutOpposites(level), tries);
  // An empty `squareSeed` is not NO_SEED, so a level without a square board succeeds here.
  return level.squareSeed != NO_SEED;
}

bool SeedPicker::PickSeeds(SayingSource& saying, int tries) const {
  for (SayingSource::Part& part : saying.parts) {
    if (part.seed != NO_SEED) continue;
    part.seed = FirstSeed(DAILY_STRATEGY, part.words, saying.location.line, tries,
                          [&](const CreatedLevel& board) { return SuitsDaily(board); });
    // Parts before this one keep the seeds just found, so the caller must go by the result.
    if (part.seed == NO_SEED) return false;
  }
  return true;
}

bool SeedPicker::ForgetUnfitSeeds(LevelSource& level) const {
  bool forgot = false;
  // The seed comes by reference, so that clearing it changes the level itself.
  const auto forget = [&](int& seed, const LevelGeneratorStrategy& strategy, const LevelSource& source, auto suits) {
    if (seed == NO_SEED) return;
    const auto board = LevelGenerator(strategy).GenerateLevel(source.Texts(), {.seed = seed}, false);
    if (board && suits(*board)) return;
    seed = NO_SEED;
    forgot = true;
  };
  forget(level.seed, DEFAULT_STRATEGY, level, [&](const CreatedLevel& board) { return Suits(level, board); });
  // The seed is set to NO_SEED and the optional stays filled, so the level still asks for a square
  // board.
  if (level.squareSeed) {
    const LevelSource square = WithoutOpposites(level);
    forget(*level.squareSeed, SQUARE_BOARD_STRATEGY, square,
           [&](const CreatedLevel& board) { return SuitsSquare(square, board); });
  }
  return forgot;
}

bool SeedPicker::ForgetUnfitSeeds(SayingSource& saying) const {
  bool forgot = false;
  for (SayingSource::Part& part : saying.parts) {
    if (part.seed == NO_SEED) continue;
    const auto board = LevelGenerator(DAILY_STRATEGY).GenerateLevel(part.words, {.seed = part.seed}, false);
    if (board && SuitsDaily(*board)) continue;
    part.seed = NO_SEED;
    forgot = true;
  }
  return forgot;
}

// The shape depends on the level's number, so the same words and seed can suit one level and not
// another.
bool SeedPicker::Suits(const LevelSource& level, const CreatedLevel& board) const {
  // A clue that lay on the board would solve its own riddle.
  return DifficultyOf(level.number).shape.Fits(board) && !_rudeWords.FindOnBoard(board) &&
         !FindStrayWord(board, level.Opposites());
}

bool SeedPicker::SuitsSquare(const LevelSource& level, const CreatedLevel& board) const {
  if (!SquareShapeOf(level).Fits(board)) return false;
  // Only the words' places are shipped. The game fills the board anew, from the level's index.
  try {
    // Levels are numbered from 1 and indexed from 0: level 1 is filled as index 0. Searching
    // `board` instead would miss words that the new filling spells.
    return !_rudeWords.FindOnBoard(ToSquareLevel(level, board).CreateBoard(level.number - 1));
  } catch (const Error&) {
    // A board that cannot be made counts as unfit, so the search goes on with the next seed.
    return false;
  }
}

bool SeedPicker::SuitsDaily(const CreatedLevel& board) const {
  return DAILY_SHAPE.Fits(board) && !_rudeWords.FindOnBoard(board);
}

int SeedPicker::PickSeed(const LevelSource& level, int tries) const {
  return FirstSeed(DEFAULT_STRATEGY, level.Texts(), level.number, tries,
                   [&](const CreatedLevel& board) { return Suits(level, board); });
}

int SeedPicker::PickSquareSeed(const LevelSource& level, int tries) const {
  return FirstSeed(SQUARE_BOARD_STRATEGY, level.Texts(), level.number, tries,
                   [&](const CreatedLevel& board) { return SuitsSquare(level, board); });
}

}  // namespace loramel
