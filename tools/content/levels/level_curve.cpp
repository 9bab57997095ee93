/*
 * Maps a level number to its type and difficulty, and checks made boards against the shape that
 * the difficulty asks for. PlannedTypeOf reads the type from a table for the early levels and from
 * a rotation after it. DifficultyOf needs that type first, since EasedLevel moves some levels back
 * along the curve before the stage is looked up. BoardShape then tests a board with Fits, and
 * words both the wish and the result in the same form.
 */
#include "content/levels/level_curve.h"

#include <fmt/format.h>

#include <algorithm>

namespace loramel {

namespace {

struct Stage {
  int firstLevel;
  Difficulty difficulty;
};

// First level; words and their longest length; rows, columns, diagonal words, reversed words.
constexpr Stage STAGES[] = {
    {1, {3, 5, {{5, 5}, {5, 5}, {0, 0}, {0, 0}, true}}}, {3, {4, 5, {{5, 6}, {5, 5}, {0, 0}, {0, 0}}}},
    {5, {4, 6, {{6, 7}, {5, 5}, {1, 1}, {0, 0}}}},       {9, {5, 6, {{6, 8}, {5, 6}, {1, 2}, {0, 0}}}},
    {16, {5, 7, {{7, 9}, {5, 7}, {1, 3}, {0, 0}}}},      {22, {6, 7, {{7, 9}, {6, 7}, {1, 3}, {0, 0}}}},
    {34, {6, 7, {{8, 10}, {6, 7}, {1, 4}, {1, 1}}}},     {55, {7, 8, {{8, 10}, {6, 7}, {2, 4}, {1, 2}}}},
    {85, {7, 9, {{9, 11}, {6, 8}, {2, 5}, {2, 3}}}},     {120, {8, 9, {{9, 11}, {7, 8}, {2, 5}, {2, 4}}}},
    {170, {8, 9, {{10, 12}, {7, 9}, {3, 6}, {3, 4}}}},   {230, {9, 9, {{10, 12}, {7, 9}, {4, 6}, {3, 5}}}},
};

// One new type at a time, on levels where nothing else opens, and a few reminders between them.
constexpr std::pair<int, LevelType> FIRST_SPECIAL_LEVELS[] = {
    {12, LevelType::HARD},  {15, LevelType::BONUS},    {19, LevelType::WINDY},       {23, LevelType::OPPOSITE},
    {27, LevelType::HARD},  {30, LevelType::BONUS},    {33, LevelType::HINT_ATTACK}, {38, LevelType::WORDLE},
    {42, LevelType::WINDY}, {45, LevelType::OPPOSITE}, {48, LevelType::KEY_WORD},
};

// From then on every third level is special, and the types take turns.
constexpr int FIRST_ROTATING_LEVEL = 51;
constexpr int ROTATION_STEP = 3;
// Seven types, three levels apart, make a cycle of 21 levels: level 51 is hard, and so is level
// 72.
constexpr LevelType ROTATION[] = {LevelType::HARD,   LevelType::HINT_ATTACK, LevelType::BONUS,   LevelType::WINDY,
                                  LevelType::WORDLE, LevelType::OPPOSITE,    LevelType::KEY_WORD};

constexpr int MAX_SQUARE_COLUMNS = 9;

constexpr int BREATHER_STEP = 5;
constexpr int FIRST_BREATHER = 25;

// The level whose place on the curve this one takes.
int EasedLevel(int level) {
  const LevelType type = PlannedTypeOf(level);
  const bool mustGuessWords = type == LevelType::BONUS || type == LevelType::WORDLE || type == LevelType::OPPOSITE;
  // Level 57 is a bonus level and so takes the place of level 19, with 5 words of at most 7
  // letters.
  if (mustGuessWords) return level / 3;
  // Level 25 gets the difficulty of level 12. Special levels that need no guessing are eased here
  // too: level 60, a windy one, counts as 30.
  return level >= FIRST_BREATHER && level % BREATHER_STEP == 0 ? level / 2 : level;
}

std::string Count(int count, std::string_view one, std::string_view many) {
  return fmt::format("{} {}", count == 0 ? "no" : std::to_string(count), count == 1 ? one : many);
}

std::string Count(const CountRange& range, std::string_view one, std::string_view many) {
  // A range of 6 to 7 reads "6 or 7 columns", one of 7 to 9 "7 to 9 rows", and one of 0 to 0 "no
  // diagonal words".
  if (range.min == range.max) return Count(range.min, one, many);
  const std::string_view joint = range.max == range.min + 1 ? "or" : "to";
  return fmt::format("{} {} {} {}", range.min, joint, range.max, many);
}

std::string Describe(const auto& rows, const auto& columns, const auto& diagonalWords, const auto& reversedWords) {
  return fmt::format("{} and {}, with {} and {}", Count(rows, "row", "rows"), Count(columns, "column", "columns"),
                     Count(diagonalWords, "diagonal word", "diagonal words"),
                     Count(reversedWords, "reversed word", "reversed words"));
}

}  // namespace

std::string BoardShape::Describe() const {
  // Qualified, because inside this member the plain name would find the member itself and hide the
  // helper above.
  const std::string counts = loramel::Describe(rows, columns, diagonalWords, reversedWords);
  return isPlain ? counts + ", its first word reading left to right and no words crossing" : counts;
}

std::string BoardShape::DescribeMade(const CreatedLevel& level) const {
  const std::string counts =
      loramel::Describe(level.rowCount, level.columnCount, level.CountWords(IsDiagonal), level.CountWords(IsReverse));
  // A plain shape also asks for the first word's direction and for no crossings, so both are told
  // as they came out, to be held against Describe.
  if (!isPlain) return counts;
  const bool readsRight = level.words.front().placement.direction == Direction::E;
  return fmt::format("{}, its first word reading {} and {}", counts, readsRight ? "left to right" : "another way",
                     Count(level.intersectionCount, "crossing", "crossings"));
}

bool BoardShape::Fits(const CreatedLevel& level) const {
  // Only a plain shape looks at the first word, and then the level must have one. In STAGES that
  // is the first stage alone, which covers levels 1 and 2.
  if (isPlain && (level.words.front().placement.direction != Direction::E || level.intersectionCount > 0)) return false;
  return rows.Holds(level.rowCount) && columns.Holds(level.columnCount) &&
         diagonalWords.Holds(level.CountWords(IsDiagonal)) && reversedWords.Holds(level.CountWords(IsReverse));
}

BoardShape BoardShape::Squared(int longestWord) const {
  // The side is at least the longest word, so that the word fits along a row or a column. A
  // longest word of 7 gives 7 to 8 rows and columns; one of 9 gives 9 to 10 rows but exactly 9
  // columns, because of the cap.
  const int side = std::max(longestWord, columns.min);
  return {{side, side + 1}, {side, std::min(side + 1, MAX_SQUARE_COLUMNS)}, diagonalWords, reversedWords, isPlain};
}

LevelType PlannedTypeOf(int level) {
  for (const auto& [number, type] : FIRST_SPECIAL_LEVELS) {
    if (number == level) return type;
  }
  const int since = level - FIRST_ROTATING_LEVEL;
  // The negative test keeps the rotation off the early levels: level 36 lies 15 before its start,
  // which is a multiple of 3 as well.
  if (since < 0 || since % ROTATION_STEP != 0) return LevelType::NORMAL;
  return ROTATION[since / ROTATION_STEP % std::size(ROTATION)];
}

Difficulty DifficultyOf(int level) {
  // upper_bound finds the first stage that starts after the eased level, and the one before it
  // applies: 12 lies between 9 and 16 and takes the stage of 9. Levels must start at 1, as a
  // smaller one has no stage before it. Past 230 the last stage holds.
  return std::prev(std::ranges::upper_bound(STAGES, EasedLevel(level), {}, &Stage::firstLevel))->difficulty;
}

}  // namespace loramel
