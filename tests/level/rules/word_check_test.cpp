/*
 * Feeds swiped strings to a word controller and compares the callbacks it fires, recorded as text,
 * with the expected outcome. A level's words go in through OnLevelCreated, saved progress may
 * follow, and then Submit swipes one string after another. What was found stays between swipes, so
 * the order of the swipes in a table matters. The last test drives the level controller instead,
 * replaying found words by index and watching for the end callback and the count of words left.
 */
#include <gmock/gmock.h>

#include "level/rules/level_controller_submodule.h"
#include "level/rules/word_controller_submodule.h"
#include "support/core_fixture.h"
#include "wordsearch/dictionary/dictionary_service.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

// Copies every word into its own shared object. A test that keeps the result can see what the
// controller later writes into the same words.
Words MakeWords(std::initializer_list<Word> words) {
  Words shared;
  for (const Word& word : words) shared.push_back(std::make_shared<Word>(word));
  return shared;
}

class WordCheck : public CoreFixture {
 protected:
  WordCheck() { RegisterService<DictionaryService>().LoadDictionary("en"); }

  // Builds one Letter on the stage per decoded character, so Cyrillic text counts by letters and
  // not by bytes. Taking the outcome leaves it blank for the next swipe, and a swipe that fired
  // two callbacks would return both texts joined and match no expectation.
  std::string Submit(std::string_view text) {
    SubmittedWord swipe;
    for (const char32_t character : DecodeUtf8(text)) {
      swipe.letters.emplace_back(Instantiate<Letter>(Letter::TEMPLATE, Scene::Get().Stage()))->letter = character;
    }
    controller.WordSubmitted(swipe);
    return std::exchange(outcome, {});
  }

  std::string outcome;
  WordControllerSubmodule controller{{
      .WordFound = [this](const auto& word) { outcome += "found " + word->word; },
      .WordFoundAgain = [this](const auto& word) { outcome += "again " + word->word; },
      .WordFailed = [this] { outcome += "failed"; },
      .InvalidWord = [this] { outcome += "invalid"; },
      .ExtraWordFound = [this](const Letters&, const std::string& text) { outcome += "extra " + text; },
  }};
};

TEST_F(WordCheck, EverySwipeHasOneOutcome) {
  controller.OnLevelCreated(
      MakeWords({{.word = "OX"}, {.word = "TAR"}, {.word = "RAT"}, {.word = "LOW", .oppositeWord = "HIGH"}, {"ЁЖИК"}}));
  // RAT is TAR backwards, so the first swipe takes TAR, the earlier word in the list, the second
  // takes RAT, and the third repeats TAR. OX is refused although the level lists it. HIGH finds
  // LOW as its opposite, but HGIH shows that an opposite is not read backwards.
  const std::pair<const char*, const char*> swipes[] = {
      {"", "invalid"},      {"OX", "invalid"},    {"XQZ", "failed"},  {"HOUSE", "extra HOUSE"}, {"RAT", "found TAR"},
      {"RAT", "found RAT"}, {"RAT", "again TAR"}, {"HGIH", "failed"}, {"HIGH", "found LOW"},    {"КИЖЁ", "found ЁЖИК"}};
  for (const auto& [text, expected] : swipes) EXPECT_EQ(Submit(text), expected) << text;
}

// The word graph leaves them out, and the jar refuses them again: inside a word of the level they can be swiped.
TEST_F(WordCheck, TheJarPaysNoRudeWordButStillPaysARealOneBesideIt) {
  controller.OnLevelCreated(MakeWords({{.word = "GRAPE"}, {.word = "PEACOCK"}}));
  const std::pair<const char*, const char*> swipes[] = {
      {"RAPE", "failed"}, {"COCK", "failed"}, {"APE", "extra APE"}, {"PEA", "extra PEA"}};
  for (const auto& [text, expected] : swipes) EXPECT_EQ(Submit(text), expected) << text;
}

TEST_F(WordCheck, AFoundWordHasItsLettersInReadingOrderAndItsPlaceAfterTheSavedOnes) {
  const Words words = MakeWords({{"CAT"}, {"DOG"}, {"LEVEL"}});
  controller.OnLevelCreated(words);
  // The first list holds found words and the second hinted ones: CAT then answers as already
  // found, while DOG is only marked and can still be found.
  controller.HandleSaveData({{.word = "CAT"}}, {{.word = "DOG"}});
  EXPECT_TRUE(words[1]->isHinted);
  EXPECT_EQ(Submit("CAT"), "again CAT");

  Submit("GOD");
  // The swipe was GOD, yet the word keeps its letters as DOG. Its place is 2 because the restored
  // CAT holds the first.
  EXPECT_EQ(SubmittedWord{words[1]->letters}.GetWord(), "DOG");
  EXPECT_TRUE(words[1]->foundReverse);
  EXPECT_EQ(words[1]->foundOrder, 2);
  EXPECT_FALSE(words[1]->isLastWord);

  Submit("LEVEL");
  // LEVEL reads the same both ways, and a palindrome is expected to count as found in reverse.
  EXPECT_TRUE(words[2]->foundReverse);
  EXPECT_TRUE(words[2]->isLastWord);
}

TEST(LevelController, EndsALevelOnceByTheRuleOfItsKind) {
  struct Case {
    LevelType type;
    std::vector<int> found;
    std::string end;
    int wordsLeft;
  };
  // The count runs one below the words not yet found: three of four give 0, and the fourth gives
  // -1. In the third case B leaves 2, then A, the key word, ends the level, and C changes neither
  // the count nor the end text. In the fourth, D ends the level as the last of the others, so
  // finding A afterwards adds no second ending.
  const Case cases[] = {
      {LevelType::NORMAL, {0, 1, 2}, "", 0},
      {LevelType::NORMAL, {0, 1, 2, 3}, "all", -1},
      {LevelType::KEY_WORD, {1, 0, 2}, "key word", 2},
      {LevelType::KEY_WORD, {1, 2, 3, 0}, "the others", 0},
  };
  for (const Case& c : cases) {
    const Words words = MakeWords({{.word = "A", .isKeyWord = c.type == LevelType::KEY_WORD}, {"B"}, {"C"}, {"D"}});
    std::string end;
    LevelControllerSubmodule controller(
        {[&] { end += "all"; }, [&](bool byKeyWord) { end += byKeyWord ? "key word" : "the others"; }});
    controller.OnLevelCreated(words, c.type);
    // The first index arrives as saved progress and the rest as fresh finds, so both ways of
    // counting a word are covered.
    controller.HandleSaveData({{.word = words[c.found[0]]->word}});
    for (const int index : std::span(c.found).subspan(1)) controller.WordFound(*words[index]);
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(controller.GetWordLeftCount(), c.wordsLeft) << c.end;
  }
}

}  // namespace
}  // namespace loramel
