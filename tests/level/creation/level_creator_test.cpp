/*
 * Checks how a level is put together from its data and a placed board, and how boards that spell
 * rude words are passed over. Create feeds InitializeLevel a small level whose placed words stand
 * in another order than in the data, so matching them by position would show. The vetting tests
 * first search for a seed or a filler that does spell a rude word, then start the real board
 * creation from it and expect a different, acceptable board.
 */
#include <gmock/gmock.h>

#include "level/creation/level_creator_submodule.h"
#include "support/core_fixture.h"
#include "wordsearch/dictionary/dictionary_service.h"
#include "wordsearch/generator/level_generator.h"
#include "wordsearch/levels/json_level.h"
#include "wordsearch/levels/level_data.h"

namespace loramel {
namespace {

using enum WordType;

// The data lists ELM, OAK and WILLOW; the board has placed WILLOW first.
Level Create(std::vector<WordType> types, std::optional<LevelType> levelType = {}, std::vector<int> opposites = {}) {
  LevelData data("Trees", {"ASH", "ELM", "OAK", "WILLOW"});
  // These index the list above and leave out ASH. Types and opposites run parallel to them, so the
  // third type belongs to WILLOW, and an opposites list of {0} gives ELM the word ASH.
  data.SetUsedWordIndexes({1, 2, 3});
  data.SetOppositeWords(opposites);
  data.wordTypeArray = std::move(types);
  data.levelType = levelType;
  return LevelCreatorSubmodule::InitializeLevel({.words = {{"WILLOW"}, {"ELM"}, {"OAK"}}}, data, 12);
}

TEST(LevelCreator, TheKindOfLevelFollowsFromItsWordsUnlessTheDataNamesIt) {
  EXPECT_EQ(Create({NORMAL, NORMAL, NORMAL}).levelType, LevelType::NORMAL);
  // One word that shows its first letter is enough for HARD; with all three fully hidden the level
  // is BONUS.
  EXPECT_EQ(Create({ALL_HIDDEN, HIDDEN_EXCEPT_FIRST_LETTER, ALL_HIDDEN}).levelType, LevelType::HARD);
  EXPECT_EQ(Create({ALL_HIDDEN, ALL_HIDDEN, ALL_HIDDEN}).levelType, LevelType::BONUS);
  EXPECT_EQ(Create({NORMAL, NORMAL, NORMAL}, {}, {0}).levelType, LevelType::OPPOSITE);
  EXPECT_EQ(Create({NORMAL, NORMAL, NORMAL}, LevelType::WINDY, {0}).levelType, LevelType::WINDY);
}

TEST(LevelCreator, PlacedWordsGetTheirDataByText) {
  const Level level = Create({NORMAL, NORMAL, ALL_HIDDEN}, {}, {0});
  EXPECT_EQ(level.words[0]->wordIndex, 3);
  EXPECT_EQ(level.words[0]->wordType, ALL_HIDDEN);
  // The opposites list has a single entry, which goes to ELM, so WILLOW is left with an empty
  // text.
  EXPECT_EQ(level.words[0]->oppositeWord, "");
  EXPECT_EQ(level.words[1]->oppositeWord, "ASH");
}

TEST(LevelCreator, TheKeyWordChangesPlacesWithTheLongest) {
  // OAK is the hidden word and so becomes the key. It trades places with WILLOW, which turns
  // WILLOW, ELM, OAK into OAK, ELM, WILLOW. With no hidden word there is no key to choose, and
  // creation throws.
  const Level level = Create({NORMAL, ALL_HIDDEN, NORMAL}, LevelType::KEY_WORD);
  EXPECT_EQ(level.words[0]->word, "OAK");
  EXPECT_TRUE(level.words[0]->isKeyWord);
  EXPECT_TRUE(level.words[2]->isLongest);
  EXPECT_THROW(Create({NORMAL, NORMAL, NORMAL}, LevelType::KEY_WORD), Error);
}

using BoardVetting = CoreFixture;

// A seed from remote configuration is held to what the build holds the shipped ones to: the board that the game shows
// is the next one that spells nothing rude, the same each time.
TEST_F(BoardVetting, ABoardThatSpellsARudeWordGivesWayToTheNextSeed) {
  RegisterService<DictionaryService>().LoadDictionary("en");
  const RudeWords& rude = Service<DictionaryService>().Rude();
  LevelData data("Farm", {"HORSE", "SHEEP", "GOAT", "DUCK"});
  LevelGenerator unvetted;
  // Leaves data.seed on a seed whose board is rude. The generator by itself does not turn such
  // boards down.
  while (!rude.FindOnBoard(unvetted.GenerateLevel(data.GetWords(), {++data.seed}, true).value())) {
  }
  const CreatedLevel board = GenerateBoard(data, DEFAULT_STRATEGY);
  EXPECT_GT(board.usedSeed, data.seed);
  EXPECT_EQ(rude.FindOnBoard(board), std::nullopt);
  EXPECT_EQ(GenerateBoard(data, DEFAULT_STRATEGY), board);
  EXPECT_THAT(recovered, testing::Contains(testing::HasSubstr("makes no board to show")));
  recovered.clear();
}

TEST_F(BoardVetting, AVerticalLevelsFillerThatSpellsARudeWordGivesWayToTheNext) {
  RegisterService<DictionaryService>().LoadDictionary("en");
  const RudeWords& rude = Service<DictionaryService>().Rude();
  JsonLevelEntry entry{"Pets", 4, 4, ""};
  // CATS fills the top row and DOG runs down the first column from row 1. The other nine cells are
  // filler, which changes with the index while the words stay put.
  entry.words = {{0, 0, "E", "CATS", ""}, {1, 0, "S", "DOG", ""}};
  int index = 0;
  while (!rude.FindOnBoard(entry.CreateBoard(index))) ++index;
  const CreatedLevel board = CreateSquareBoard(entry, index);
  EXPECT_EQ(rude.FindOnBoard(board), std::nullopt);
  EXPECT_EQ(board.words, entry.CreateBoard(index).words);
}

}  // namespace
}  // namespace loramel
