/*
 * Checks how generated boards are sorted into types, accepted by shape and reading direction,
 * filtered and summarised. Most tests build a level from directions and a size alone, while the
 * last two use real boards from LevelGenerator and PrebuiltBoard.
 */
#include "wordsearch/generator/board_grading.h"

#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "wordsearch/generator/board_summary.h"
#include "wordsearch/generator/prebuilt_board.h"

namespace loramel {
namespace {

// The words have no text and the cells are not filled in, so this serves just code that looks at
// directions and size. ParseDirection is dereferenced unchecked, so the names must be valid. The
// default 14 by 9 has a ratio of about 1.56.
CreatedLevel BoardWith(std::string_view directions, int rows = 14, int columns = 9) {
  CreatedLevel level{rows, columns};
  for (const std::string& name : Split(directions, " ")) level.words.push_back({"", {0, 0, *ParseDirection(name)}});
  return level;
}

TEST(BoardGrading, SortsBoardsByTheirDiagonals) {
  // The share of diagonals does not decide alone: 2 of 7 (0.29) is STRAIGHT, yet 3 of 11 (0.27) is
  // BALANCED.
  const std::pair<std::string_view, BoardTypes> cases[] = {
      {"SE NE NW", BoardTypes::FULLCROSSED}, {"E W E", BoardTypes::FULLHORIZONTAL},
      {"S N", BoardTypes::FULLVERTICAL},     {"E S S", BoardTypes::FULLSTRAIGHT},
      {"SE E E S S", BoardTypes::STRAIGHT},  {"SE SE NE NE S", BoardTypes::CROSSED},
      {"SE SE E S S", BoardTypes::BALANCED}, {"SE SE E E S S S", BoardTypes::STRAIGHT},
      {"SE E", BoardTypes::BALANCED},        {"SE SE SE E E E E S S S S", BoardTypes::BALANCED},
  };
  for (const auto& [directions, type] : cases) EXPECT_EQ(CategorizeLevel(BoardWith(directions)), type) << directions;
}

TEST(BoardGrading, NormalLevelsMustBeTallAndReadForwards) {
  EXPECT_TRUE(NORMAL_LEVEL_LIMITS.Accepts(BoardWith("E SE S NE").CalculateStats()));
  EXPECT_FALSE(NORMAL_LEVEL_LIMITS.Accepts(BoardWith("E SE S NE", 9, 9).CalculateStats()));
  // One N among six words is enough for a refusal, while the NE above passes.
  EXPECT_FALSE(NORMAL_LEVEL_LIMITS.Accepts(BoardWith("E E E E E N").CalculateStats()));
  EXPECT_TRUE(DAILY_PART_LIMITS.Accepts(BoardWith("W N NW", 9, 9).CalculateStats()));
}

TEST(BoardGrading, AFilterAsksForCrossingsOrForNone) {
  const FilterInfo crossing{1, 7, 5, 2, 0};
  // A default filter asks for boards without crossings, so it refuses this one with 2. Rows and
  // columns that are left unset do not restrict.
  EXPECT_FALSE(BoardFilter().IsSatisfiedBy(crossing));
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_TRUE((BoardFilter{.columns = 5, .hasIntersection = true}.IsSatisfiedBy(crossing)));
  EXPECT_FALSE((BoardFilter{.rows = 6, .hasIntersection = true}.IsSatisfiedBy(crossing)));
}

TEST(BoardGrading, ASecondRunAddsOnlyNewSeeds) {
  LevelGenerator generator;
  GradedBoards boards;
  for (int run = 0; run < 2; ++run) boards.GenerateBulkLevel(generator, {"TULIP", "ROSE"}, {}, DAILY_PART_LIMITS);
  std::set<int> seeds;
  for (size_t type = 0; type < BOARD_TYPE_COUNT; ++type) {
    // insert reports false for a seed that is already there, so a seed may appear once over both
    // runs and under one type.
    for (const FilterInfo& info : boards.Of(static_cast<BoardTypes>(type))) EXPECT_TRUE(seeds.insert(info.seed).second);
  }
  EXPECT_GT(*seeds.begin(), 0);
  // The largest seed lies beyond the first run's range, which shows that the second run went on
  // from there.
  EXPECT_GT(*seeds.rbegin(), GradedBoards::SEEDS_PER_RUN);
}

TEST(BoardSummary, DrawsTheWordsAndMarksTheirCrossing) {
  PrebuiltBoard board(4, 3, 3, 0);
  board.PlaceWordAtPosition("CAT", 0, 0, Direction::E);
  board.PlaceWordAtPosition("COW", 0, 0, Direction::SE);
  const BoardSummary summary = AnalyzeBoard(board.CreateLevelModel(), "en");
  // The shared C is drawn in lower case. The two words fill 5 of 9 cells, so 4 of 9, or 44.4
  // percent, are empty.
  EXPECT_EQ(summary.Log(),
            "Seed: 4\n# 0 1 2\n0 c A T\n1 . O .\n2 . . W\n\n3x3 R: 1.0Int: 1 Dia: 1 Str: 1\nWC: 2 Empty: 44.4\n\n"
            "CAT - 0,0,E\nCOW - 0,0,SE");
}

}  // namespace
}  // namespace loramel
