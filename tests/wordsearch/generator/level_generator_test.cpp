/*
 * Pins down the boards that LevelGenerator makes from a seed and the parts it rests on: word
 * order, board growth, placement rules and the counting of occurrences. GenerateLevel either tries
 * the given seed alone or, when recursive, goes on to later seeds. It returns nullopt on failure
 * and leaves the reason in GetFailure.
 */
#include "wordsearch/generator/level_generator.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "wordsearch/generator/order_by_longest.h"
#include "wordsearch/generator/prebuilt_board.h"
#include "wordsearch/generator/word_counter.h"

namespace loramel {
namespace {

using testing::HasSubstr;

std::vector<std::string> Words(std::string_view text) { return Split(text, " "); }

// If one of these changes, so has the board of every level that players know.
TEST(LevelGenerator, GivesTheBoardsThatStoredSeedsRestOn) {
  // The input holds the seed, the first letter ratio and the permission for adjacent diagonal
  // words. In the first board TULIP, ROSE and DAISY fill 14 of 15 cells; the one filler is the E
  // in the top row. A ratio of 30 turns just that cell into T, the first letter of TULIP.
  const struct {
    LevelGeneratorStrategy strategy;
    LevelGenerationInput input;
    std::string_view words;
    std::string_view rows;
  } cases[] = {
      {DEFAULT_STRATEGY, {1}, "TULIP ROSE DAISY", "DTE AUR ILO SIS YPE"},
      {DEFAULT_STRATEGY, {1, 30}, "TULIP ROSE DAISY", "DTT AUR ILO SIS YPE"},
      {DEFAULT_STRATEGY, {3}, "KEDİ KÖPEK TAVŞAN", "NKTK EPAE İTVP DTŞÖ EDAK KAND"},
      {DEFAULT_STRATEGY, {2000000011, 0.3f}, "РОЗА ЛИЛИЯ ПИОН АСТРА", "ТПИОН АСТРА ОАЗОР ОНАОТ ПЗТРН РСТПО ЛИЛИЯ"},
      {SQUARE_BOARD_STRATEGY, {28}, "TULIP ROSE DAISY IRIS", "ODTAAS SPARDT UIOIUA YSRLSY ERIIDY APTTIS"},
      {SQUARE_BOARD_STRATEGY, {7, 0, true}, "TULIP ROSE DAISY IRIS", "DEUOTP IRSUPY ORLOST YIIIRA PLASDP TDETDY"},
  };
  for (const auto& [strategy, input, words, rows] : cases) {
    EXPECT_EQ(LevelGenerator(strategy).GenerateLevel(Words(words), input, false).value().RowTexts(), Words(rows));
  }
}

TEST(LevelGenerator, EndsWithoutALevelOnHopelessLists) {
  const std::vector<std::string> overfull(40, "ABCDEFGHI");
  // The trailing space gives an empty word, and ART lies within PART, so it can be read twice
  // wherever the two go. The search is recursive here, so the test also shows that the retries
  // come to an end.
  for (const auto& words : {{}, Words("CAT "), Words("ABCDEFGHIJKLMNO"), Words("PART ART"), overfull}) {
    EXPECT_EQ(LevelGenerator().GenerateLevel(words, {1}, true), std::nullopt) << words.size();
  }
  LevelGenerator generator(SQUARE_BOARD_STRATEGY);
  generator.GenerateLevel(Words("PART ART"), {28}, false);
  EXPECT_THAT(generator.GetFailure(), HasSubstr("Could not fill empty cells with letters: ART ART"));

  // A word that is listed twice always reads twice: once in the report of each of the twenty tries.
  generator.GenerateLevel(Words("TULIP TULIP"), {28}, false);
  // Twenty mentions cut the report into twenty-one pieces.
  EXPECT_EQ(Split(generator.GetFailure(), "TULIP").size(), 21u);
}

TEST(LevelGenerator, TheUsedSeedGivesTheBoardAgain) {
  const auto words = Words("TULIP ROSE");
  LevelGenerator generator;
  int failing = 1;
  while (generator.GenerateLevel(words, {failing}, false)) ++failing;

  for (const int seed : {failing, 0, -5}) {
    const CreatedLevel level = generator.GenerateLevel(words, {seed}, true).value();
    // Zero and negative seeds also lead to a positive used seed. That seed must give an equal
    // level without any retry, which is what lets a level be stored as its seed.
    EXPECT_GT(level.usedSeed, std::max(seed, 0));
    EXPECT_EQ(generator.GenerateLevel(words, {level.usedSeed}, false), level);
  }
}

TEST(LevelGenerator, ABoardThatTheVetoRefusesCountsAsNone) {
  const auto words = Words("TULIP ROSE");
  LevelGenerator generator;
  const CreatedLevel first = generator.GenerateLevel(words, {5}, false).value();
  // The text that the veto returns becomes the failure, and nullopt lets the board through. The
  // veto stays set, so the recursive call below has to pass over the first board too.
  generator.SetBoardVeto([&](const CreatedLevel& board) -> std::optional<std::string> {
    if (board == first) return "Not this one.";
    return std::nullopt;
  });
  EXPECT_EQ(generator.GenerateLevel(words, {5}, false), std::nullopt);
  EXPECT_EQ(generator.GetFailure(), "Not this one.");
  const CreatedLevel next = generator.GenerateLevel(words, {5}, true).value();
  EXPECT_GT(next.usedSeed, 5);
  EXPECT_NE(next, first);
}

TEST(OrderByLongest, LeavesEqualLengthsWhereTheBoardsExpectThem) {
  // Equal lengths do not keep their order: of three words CAT and DOG change places, of four they
  // stay. The seventeen single letters all tie, so that row shows the tie order alone. A stable
  // sort would fail here. ЁЖ counts as two letters, although it takes more bytes than CAT.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"CAT DOG HORSE", "HORSE DOG CAT"},
      {"CAT DOG HEN HORSE", "HORSE CAT DOG HEN"},
      {"ЁЖ CAT", "CAT ЁЖ"},
      {"a b c d e f g h i j k l m n o p q", "a o n m l k j p i g f e d c b h q"},
  };
  for (const auto& [before, after] : cases) {
    auto words = Words(before);
    OrderByLongest(words);
    EXPECT_EQ(words, Words(after));
  }
}

TEST(Board, GrowsToTheFirstWordAndThenTowardsTheRatio) {
  Board board(1, 14, 9, 0);
  board.ExpandWithTargetRatio(1.49f, 6);
  // 7 by 5 gives a ratio of 1.4; an eighth row would give 1.6 and pass the target of 1.49.
  EXPECT_EQ(board.GetRowCount(), 7);
  EXPECT_EQ(board.GetColumnCount(), 5);
}

TEST(Board, LetsTwoWordsCrossButNotShareALineOrLieSideBySide) {
  PrebuiltBoard board(1, 6, 5, 0);
  // C, A and T land on 1,1, 2,2 and 3,3. The first check crosses at the T, and the second fails
  // because its T would fall on the A.
  board.PlaceWordAtPosition("CAT", 1, 1, Direction::SE);
  const CandidateWord tea("TEA");
  EXPECT_TRUE(board.CanPlace({3, 3, Direction::W}, tea, false));
  EXPECT_FALSE(board.CanPlace({2, 2, Direction::W}, tea, false));
  // Here all three letters match, but the word would lie on CAT's own line, which the permission
  // for adjacent diagonals does not cover.
  EXPECT_FALSE(board.CanPlace({3, 3, Direction::NW}, CandidateWord("TAC"), true));
  EXPECT_FALSE(board.CanPlace({4, 3, Direction::NW}, tea, false));
  // From 4,3 to 2,1 the word runs along the diagonal next to CAT, which the last argument permits.
  EXPECT_TRUE(board.CanPlace({4, 3, Direction::NW}, tea, true));

  board.PlaceWordAtPosition("TEA", 3, 3, Direction::W);
  // The letters would fit and stay on the board, but CAT and TEA already share the T at 3,3.
  EXPECT_FALSE(board.CanPlace({3, 3, Direction::S}, tea, true));
  const CreatedLevel level = board.CreateLevelModel();
  EXPECT_EQ(level.intersectionCount, 1);
  // The crossing counts here because T begins TEA, even though it ends CAT.
  EXPECT_EQ(level.firstLetterIntersectionCount, 1);
}

TEST(Board, RefusesAPrebuiltWordThatRunsOff) {
  PrebuiltBoard board(1, 6, 5, 0);
  // From column 1 TULIP would need column 5, and the last one is 4.
  EXPECT_THROW(board.PlaceWordAtPosition("TULIP", 0, 1, Direction::E), Error);
  EXPECT_THROW(board.PlaceWordAtPosition("ROSE", -1, 0, Direction::S), Error);
  board.PlaceWordAtPosition("ROSE", 5, 0, Direction::NE);
  EXPECT_EQ(board.GetCells()(2, 3).letter, U'E');
}

TEST(WordCounter, CountsAPalindromeOnce) {
  LetterGrid grid(1, 4);
  std::ranges::copy(std::u32string(U"EYEY"), grid.begin());
  // EYE reads the same from both ends and counts once. YE is found three times: once forwards from
  // cell 1, and backwards from cells 1 and 3.
  EXPECT_EQ(CountWordOccurrences(grid, U"EYE"), 1);
  EXPECT_EQ(CountWordOccurrences(grid, U"YE"), 3);
}

}  // namespace
}  // namespace loramel
