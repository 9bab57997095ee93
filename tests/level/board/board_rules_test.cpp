/*
 * Pins down the numbers and choices a board is made from: cell sizes, the room for the word list,
 * which found word earns praise, how many words carry the weekend mark and which colour comes
 * next. PraiseRule carries state from word to word, so each run makes a new one. The colour cases
 * use the fixture because the rotation keeps its position in player preferences.
 */
#include "level/board/board_layout.h"
#include "level/board/color_constants.h"
#include "level/board/congrats_ribbons.h"
#include "level/board/weekend_words.h"
#include "level/board/word_display_height.h"
#include "support/core_fixture.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum BoardLayoutKind;

TEST(BoardLayoutTest, HeightIsCappedAndGivesWayOnAShortScreen) {
  EXPECT_EQ(BoardLayout(HORIZONTAL, 9, 6).BoardHeight(900, 2400), 1400);
  EXPECT_EQ(BoardLayout(HORIZONTAL, 14, 7).BoardHeight(900, 2400), 1515);
  EXPECT_EQ(BoardLayout(HORIZONTAL, 14, 7).BoardHeight(900, 2205), 1415);
  EXPECT_EQ(BoardLayout(DAILY, 14, 7).BoardHeight(900, 2280), 1390);
  EXPECT_EQ(BoardLayout(VERTICAL, 5, 5).BoardHeight(1200, 2400), 1250);
}

TEST(BoardLayoutTest, CellsFitTheTighterAxisAroundTheMiddle) {
  const BoardLayout layout(HORIZONTAL, 6, 5);
  // Neighbouring cells lie 1.4 letter sizes apart, so five columns of size 100 span 4 * 140 + 100
  // = 660 and the width decides. In the next case the height does.
  EXPECT_EQ(layout.GetLetterSize({660, 2000}), 100);
  EXPECT_EQ(layout.GetLetterSize({2000, 850}), 100);
  EXPECT_THAT(layout.LetterPosition(0, 0, 100), IsNear(-280, 350));
  EXPECT_THAT(layout.LetterPosition(5, 4, 100), IsNear(280, -350));
}

TEST(WordDisplayHeightTest, LinesAreAddedThenLengthenedThenLowered) {
  EXPECT_THAT(CalculateWordDisplayHeight({5, 5, 5}, false), FieldsAre(100, 1, 300));
  // With parentheses this holds seven entries of 5; braces would hold just 7 and 5.
  EXPECT_THAT(CalculateWordDisplayHeight(std::vector(7, 5), false), FieldsAre(100, 2, 400));
  EXPECT_THAT(CalculateWordDisplayHeight(std::vector(12, 9), false), FieldsAre(100, 3, 400));
  EXPECT_THAT(CalculateWordDisplayHeight(std::vector(14, 9), false), FieldsAre(90, 4, 460));
  EXPECT_THAT(CalculateWordDisplayHeight(std::vector(6, 6), true), FieldsAre(100, 3, 400));
}

TEST(PraiseRuleTest, PraisesTheFirstTheLongestTheLastButOneAndEveryFourth) {
  const auto play = [](int wordCount, int longest, bool isContinuous) {
    PraiseRule rule;
    std::string praise;
    for (int order = 1; order <= wordCount; ++order) {
      const Word word{.foundOrder = order, .isLongest = order == longest, .isLastWord = order == wordCount};
      // The result's enum value indexes the string, so the three enumerators have to keep their
      // order.
      praise += ".lF"[static_cast<int>(rule.OnWordFound(word, wordCount, isContinuous))];
    }
    return praise;
  };
  // Word 3 is the longest and word 9 the last but one. Word 7 is praised as the fourth after word
  // 3, while word 5, the fourth after word 1, is not: a praise restarts the count.
  EXPECT_EQ(play(10, 3, false), "l.F...l.F.");
  EXPECT_EQ(play(5, 1, false), "l..F.");
  EXPECT_EQ(play(6, 2, true), "l.....");
  EXPECT_EQ(play(1, 1, false), ".");
}

TEST(WeekendWordsTest, LongWordsCapTheCountAtTheNumberOfShorterOnes) {
  const auto marked = [](std::vector<std::string> texts) {
    Words words;
    for (const std::string& text : texts) words.push_back(std::make_shared<Word>(Word{.word = text}));
    SetWeekendEventWords(words, {2, 2}, 40);
    return std::ranges::count(words, true, [](const auto& word) { return word->isWeekendEventWord; });
  };
  EXPECT_EQ(marked({"TULIP", "DAISY", "POPPY"}), 0);
  EXPECT_EQ(marked({"TULIP", "DAISY", "IRIS"}), 1);
  // Each of these has four letters but eight bytes in UTF-8. Counting bytes would make them long
  // words and give 0.
  EXPECT_EQ(marked({"РОЗА", "ИРИС", "ПИОН"}), 2);
}

class ColorConstantsTest : public CoreFixture {};

TEST_F(ColorConstantsTest, TheRotationPassesOverUsedColoursAndStartsAgainWhenAllAreGone) {
  PlayerPrefsManager::SetInt(PlayerPrefKeys::COLOR_INDEX_KEY, 5);
  std::vector<int> taken;
  for (int i = 0; i < 10; ++i) {
    taken.push_back(ColorConstants::GetPreviewHighlightColorScheme().index);
    ColorConstants::GetWordFoundColor(taken.back());
  }
  // The first nine picks are all different. With no unused colour left, the tenth may repeat 0.
  EXPECT_THAT(taken, ElementsAre(5, 7, 8, 1, 3, 6, 0, 4, 2, 0));
}

TEST_F(ColorConstantsTest, SurvivesAnyStoredPosition) {
  for (const auto& [stored, index] : {std::pair(-3, 0), std::pair(std::numeric_limits<int>::max(), 8)}) {
    PlayerPrefsManager::SetInt(PlayerPrefKeys::COLOR_INDEX_KEY, stored);
    // A position outside the range lands on its nearest end instead of wrapping, and what is
    // written back must be below COLOR_COUNT.
    EXPECT_EQ(ColorConstants::GetNextSwipeColor().index, index);
    EXPECT_LT(PlayerPrefsManager::GetInt(PlayerPrefKeys::COLOR_INDEX_KEY), ColorConstants::COLOR_COUNT);
  }
}

}  // namespace
}  // namespace loramel
