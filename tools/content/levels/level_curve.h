#pragma once

#include "payloads/level_types.h"
#include "wordsearch/generator/created_level.h"

// How the game gets harder, and which level is of which type. It is the same in every language.
namespace loramel {

constexpr int LEVEL_COUNT = 300;
// A theme rests for so many levels before it may come again.
constexpr int THEME_REST = 20;
// Past the last level the levels come round again in another order, in which a theme rests for so many levels.
constexpr int LOOP_THEME_REST = 10;
// From this level on, no word comes back that an earlier level had, on its board or as a clue, so the later levels
// are new to a player who has come so far.
constexpr int FIRST_LEVEL_OF_NEW_WORDS = 151;

// Both ends are included.
struct CountRange {
  int min;
  int max;

  bool Holds(int count) const { return count >= min && count <= max; }
};

// What a board has to look like.
struct BoardShape {
  CountRange rows;
  CountRange columns;
  CountRange diagonalWords;
  CountRange reversedWords;
  // For the boards on which the swipe is taught: the first word reads left to right, and no words cross.
  bool isPlain = false;

  bool Fits(const CreatedLevel& level) const;
  // The like for the vertical layout, whose boards are square or one row taller.
  BoardShape Squared(int longestWord) const;

  // As the sentences of the check name it: "8 to 10 rows and 6 or 7 columns, with 1 to 4 diagonal words and 1 reversed
  // word".
  std::string Describe() const;
  // What the board has of all that, in the same words.
  std::string DescribeMade(const CreatedLevel& level) const;
};

struct Difficulty {
  int wordCount;
  int maxWordLength;
  BoardShape shape;
};

LevelType PlannedTypeOf(int level);
Difficulty DifficultyOf(int level);

inline constexpr BoardShape DAILY_SHAPE{{5, 9}, {5, 8}, {1, 3}, {0, 1}};

}  // namespace loramel
