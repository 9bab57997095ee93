/*
 * Parses lists of refused words and checks them against single words and against whole boards.
 * Parse turns the text into upper-case entries by the rules of the language, Refuses tests one
 * word, and FindOnBoard searches a level's cells but passes over what lies inside the level's own
 * words.
 */
#include "wordsearch/dictionary/rude_words.h"

#include <gmock/gmock.h>

#include "wordsearch/generator/prebuilt_board.h"

namespace loramel {
namespace {

TEST(RudeWords, AStemRefusesEveryWordThatHoldsItAndAWholeWordOnlyItself) {
  // A line that starts with # is skipped, spaces and line ends both separate entries, and a
  // trailing * makes a stem that matches anywhere in a word. Entries() gives the stem back without
  // its star.
  const RudeWords english = RudeWords::Parse("# not a word\nass Rape\nfuck*\n", "en");
  const std::pair<const char*, bool> words[] = {
      {"ASS", true},    {"RAPE", true},   {"FUCKER", true}, {"MOTHERFUCK", true},
      {"CLASS", false}, {"GRAPE", false}, {"NOT", false},   {"RAPES", false},
  };
  for (const auto& [word, refused] : words) EXPECT_EQ(english.Refuses(word), refused) << word;
  EXPECT_THAT(english.Entries(), testing::ElementsAre("ASS", "RAPE", "FUCK"));
}

TEST(RudeWords, CaseFollowsTheLanguageAndTheTwoSpellingsOfYoAreOne) {
  // Turkish upper-cases i to İ, so the entry matches the dotted spelling and not the one with a
  // plain I.
  const RudeWords turkish = RudeWords::Parse("sik", "tr");
  EXPECT_TRUE(turkish.Refuses("SİK"));
  EXPECT_FALSE(turkish.Refuses("SIK"));

  const RudeWords russian = RudeWords::Parse("ёбаный сука", "ru");
  for (const char* word : {"ЁБАНЫЙ", "ЕБАНЫЙ", "СУКА"}) EXPECT_TRUE(russian.Refuses(word)) << word;
}

// PIRATE and GUITAR both hold RAT, which a player may swipe there as part of the word; a stray R and A spell it alone.
TEST(RudeWords, ABoardSpellsOneOnlyOutsideItsOwnWords) {
  const RudeWords rude = RudeWords::Parse("rat", "en");
  PrebuiltBoard board(1, 3, 6, 0);
  board.PlaceWordAtPosition("PIRATE", 0, 0, Direction::E);
  board.PlaceWordAtPosition("GUITAR", 2, 0, Direction::E);
  EXPECT_EQ(rude.FindOnBoard(board.CreateLevelModel()), std::nullopt);
  board.PlaceWordAtPosition("A", 1, 4, Direction::E);
  // This R takes the cell where PIRATE had its E. With the A at 1,4 and the T of GUITAR at 2,3 it
  // reads RAT down a diagonal, and sharing one cell with a listed word does not excuse it.
  board.PlaceWordAtPosition("R", 0, 5, Direction::E);
  EXPECT_EQ(rude.FindOnBoard(board.CreateLevelModel()), "RAT");
}

TEST(RudeWords, ABoardThatSpellsOneSpellingOfYoSpellsBoth) {
  PrebuiltBoard board(1, 2, 3, 0);
  board.PlaceWordAtPosition("ЁБА", 0, 0, Direction::E);
  board.PlaceWordAtPosition("КОТ", 1, 0, Direction::E);
  CreatedLevel level = board.CreateLevelModel();
  // Erasing the word leaves its letters in the cells, so they now count as a stray find. The
  // second check builds a fresh model that still lists the word, and there the same letters are
  // allowed.
  level.words.erase(level.words.begin());
  EXPECT_EQ(RudeWords::Parse("еба", "ru").FindOnBoard(level), "ЕБА");
  EXPECT_EQ(RudeWords::Parse("ёба", "ru").FindOnBoard(board.CreateLevelModel()), std::nullopt);
}

}  // namespace
}  // namespace loramel
