/*
 * Checks the parsers for level tables, daily rows, flower texts and hand-placed boards. A table
 * holds the words by row id, and a JSON list of parameters then picks rows, words and seeds from
 * it. Ordinary levels fail on any of the faults tried here, while daily parameters skip an unknown
 * row.
 */
#include "wordsearch/levels/level_files.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "wordsearch/levels/flower_texts.h"
#include "wordsearch/levels/json_level.h"

namespace loramel {
namespace {

using testing::ElementsAre;

// The stray spaces must be trimmed and the extra fourth column ignored.
const std::string TABLE = "id\ttheme\twords\r\n 7 \t Pets \t CAT,DOG,HEN,COW,PIG,FOX \tnote";

TEST(LevelFiles, ParametersPickAndMarkTheWordsOfARow) {
  // Numbers count from 0 in the row's words: 2 is HEN, #0 is CAT with its first letter shown, *5
  // is FOX fully hidden, and 3 after the colon makes COW an opposite word. Seeds and words may be
  // strings or plain numbers.
  const auto levels = ParseLevelParameters(
      ParseLevelTable(TABLE), R"([{"l":7,"s":"12","f":30,"lt":"kw","w":"2,#0,*5:3"},{"l":7,"s":3,"lt":"WI","w":4}])");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].levelTheme, "Pets");
  EXPECT_EQ(levels[0].seed, 12);
  EXPECT_EQ(levels[0].firstLetterRatio, 30);
  EXPECT_EQ(levels[0].levelType, LevelType::KEY_WORD);
  EXPECT_THAT(levels[0].GetWords(), ElementsAre("HEN", "CAT", "FOX"));
  EXPECT_THAT(levels[0].wordTypeArray,
              ElementsAre(WordType::NORMAL, WordType::HIDDEN_EXCEPT_FIRST_LETTER, WordType::ALL_HIDDEN));
  EXPECT_THAT(levels[0].GetOppositeWords(), ElementsAre("COW"));
  // Type codes are case sensitive: "WI" gives no type, and is no error.
  EXPECT_EQ(levels[1].levelType, std::nullopt);
  EXPECT_FALSE(levels[1].HasOppositeWords());
}

TEST(LevelFiles, FaultsEndTheParse) {
  // In order: an empty last row, an id that is no number, an id used twice, and a row without
  // words.
  for (const char* tail : {"\r\n", "\r\nx\ta\tB", "\r\n7\ta\tB", "\r\n8\ta"}) {
    EXPECT_THROW(ParseLevelTable(TABLE + tail), Error) << tail;
  }
  // The row has six words, so 5 is the last valid index, for opposite words after the colon too.
  for (const char* json : {"", "[]", "{", "[1]", R"([{"l":8,"s":1,"w":"0"}])", R"([{"l":7,"s":"x","w":"0"}])",
                           R"([{"l":7,"s":1}])", R"([{"l":7,"s":1,"w":""}])", R"([{"l":7,"s":1,"w":"6"}])",
                           R"([{"l":7,"s":1,"w":"-1"}])", R"([{"l":7,"s":1,"w":"0:6"}])"}) {
    EXPECT_THROW(ParseLevelParameters(ParseLevelTable(TABLE), json), Error) << json;
  }
}

TEST(LevelFiles, ADailyRowSplitsWhereItsFirstQuoteEnds) {
  const auto rows = ParseDailyLevelTable("header\r\n1\tA cook\tSALT,SOUP,MEAL\t{1} wakes the {2}, \tand the {3}.");
  // Row 9 does not exist and is skipped. The days come out in reverse, so the last entry, with
  // seeds 3 and 4, is at the front.
  const auto days = ParseDailyLevelParameters(rows, R"([{"l":1,"s1":1,"s2":2},{"l":9},{"l":1,"s1":3,"s2":4}])");
  ASSERT_EQ(days.size(), 2u);
  const auto& [first, second] = days.front();
  // The first quote uses {1} and {2}, so its part takes two words. The second part starts at word
  // 3 with MEAL.
  EXPECT_THAT(first.GetWords(), ElementsAre("SALT", "SOUP"));
  EXPECT_EQ(first.dailyLevelQuote, "{1} wakes the {2},");
  EXPECT_THAT(second.GetWords(), ElementsAre("MEAL"));
  EXPECT_EQ(second.dailyWordSearchStartIndex, 3);
  EXPECT_EQ(std::pair(first.seed, second.seed), std::pair(3, 4));
}

TEST(FlowerTexts, ALaterGroupReplacesAnEarlierOne) {
  const std::string group = "\r\nl1a\tx\tJapan\r\nl1b\tx\t{}\r\nl1c\tx\tPink.";
  // The two groups differ in one text, Plum and then Cherry. Their ids end in a, b and c, and
  // without that letter they form the one key l1.
  const std::string table = "header" + fmt::format(fmt::runtime(group + group), "Plum", "Cherry") + "\r\n";
  const auto flowers = ParseRemoteFlowerLocalizationData(table, 1);
  ASSERT_EQ(flowers.size(), 1u);
  EXPECT_THAT(flowers.at("l1"), testing::FieldsAre("Cherry", "Pink.", "Japan"));
  // With 1 the texts come from the third column; 2 would need a fourth, which these rows lack.
  EXPECT_THROW(ParseRemoteFlowerLocalizationData(table, 2), Error);
}

TEST(JsonLevel, PlacesItsWordsAsWrittenAndFillsFromTheIndex) {
  JsonLevelEntry entry =
      ParseJsonLevels(R"([{"title":"Pets","r":5,"c":4,"words":[{"r":3,"c":0,"d":"NE","w":"FISH","t":"#"}]}])").at(0);
  const CreatedLevel level = entry.CreateBoard(0);
  EXPECT_EQ(std::pair(level.rowCount, level.columnCount), std::pair(5, 4));
  // FISH climbs from 3,0 through 2,1 and 1,2 to 0,3.
  EXPECT_EQ(level.board(0, 3), U'H');
  EXPECT_EQ(level, entry.CreateBoard(0));
  EXPECT_THAT(entry.ToLevelData().wordTypeArray, ElementsAre(WordType::HIDDEN_EXCEPT_FIRST_LETTER));

  // "up" is no direction, and S would need rows 3 to 6 on a board of five rows.
  for (const char* direction : {"up", "S"}) {
    entry.words[0].d = direction;
    EXPECT_THROW(entry.CreateBoard(0), Error) << direction;
  }
}

}  // namespace
}  // namespace loramel
