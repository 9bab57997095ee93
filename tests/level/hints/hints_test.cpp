/*
 * Tests the two hints, the wind that removes letters and the reminder on the hint button, on one
 * small board. Start creates the board first, because the hint submodules take their words and
 * letters from it, and can be called again to replace the level. The callbacks record which words
 * were hinted, how many letters went each time and how often a hint was refused. A used hint marks
 * the first letter of its word, which changes what the next one can pick.
 */
#include "economy/inventory/inventory_service.h"
#include "level/hints/hint_controller_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "support/small_level_fixture.h"

namespace loramel {
namespace {

using testing::ElementsAre;

class HintsTest : public SmallLevelFixture {
 protected:
  HintsTest() {
    PlayerPrefsManager::SetInt(PlayerPrefKeys::HINT, 9);
    PlayerPrefsManager::SetInt(PlayerPrefKeys::SECOND_HINT, 9);
    Start();
  }

  void Start() {
    CreateBoard();
    hint.OnLevelCreated(level.words);
    secondHint.OnLettersCreated(board.GetBoard());
    secondHint.OnLevelCreated(4);
  }
  void OnRemoved(const Letters& letters) {
    // By the time the callback runs, the letters must already be disabled, and none may belong to
    // a word.
    for (const auto& letter : letters) EXPECT_FALSE(letter->hasWord || letter->isEnabled);
    removed.push_back(static_cast<int>(letters.size()));
  }

  int refusals = 0;
  std::vector<std::string> hinted;
  std::vector<int> removed;
  HintControllerSubmodule& hint = holder.AddSubmodule<HintControllerSubmodule>(HintControllerSubmoduleProperties{
      .purchase = {.OnHintNotAvailable = [this] { ++refusals; }}, .OnHintUsed = [this](Word& word) {
        board.ApplyHintAttackHighlight(*word.letters.front(), -1, true);
        hinted.push_back(word.word);
      }});
  SecondHintSubmodule& secondHint = holder.AddSubmodule<SecondHintSubmodule>(
      SecondHintSubmoduleProperties{.board = screen.Bind("board"),
                                    .wholeCanvas = screen.root,
                                    .purchase = {.OnHintNotAvailable = [this] { ++refusals; }},
                                    .SecondHintUsed = [this](const Letters& letters) { OnRemoved(letters); },
                                    .WindyWordFound = [this](const Letters& letters) { OnRemoved(letters); }});
};

TEST_F(HintsTest, TheHintSkipsMarkedLettersAndTheKeyWordAndIsFreeWhenNothingIsLeft) {
  GetWord("BEAR").isKeyWord = true;
  for (int i = 0; i < 3; ++i) hint.OnHintButtonClicked();
  // TOE is passed over because it shares its first letter with TREE, which the first hint has
  // marked. BEAR is the key word, so the third click finds nothing and costs nothing: 9 - 2 = 7.
  EXPECT_THAT(hinted, ElementsAre("TREE", "GOAT"));
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefKeys::HINT), 7);
}

TEST_F(HintsTest, TheSecondHintRoundsItsShareUpAndNeverTakesMoreThanThereIs) {
  SetRemote(RC::second_hint_parameters, R"({"letterRemoveRatio": 25})");
  secondHint.OnSecondHintButtonClicked();
  secondHint.OnSecondHintButtonClicked();
  SetRemote(RC::second_hint_parameters, R"({"letterRemoveRatio": 250})");
  secondHint.OnSecondHintButtonClicked();
  secondHint.OnSecondHintButtonClicked();
  // Eleven letters are free. A quarter of 11 is 2.75, rounded up to 3; a quarter of the 8 left is
  // 2; 250 percent of the last 6 is held to 6. The fourth click finds none and is not charged.
  EXPECT_THAT(removed, ElementsAre(3, 2, 6));
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefKeys::SECOND_HINT), 6);

  // The copies are still in the air when the level is left.
  Wait(0.5f);
  Start();
  Wait(4);
}

TEST_F(HintsTest, TheWindTakesAPortionForEachWordButTheLast) {
  for (int i = 0; i < 4; ++i) secondHint.RemoveLettersForWindyLevel();
  // The level has four words, so the fourth call takes nothing even though 11 - 9 = 2 letters
  // remain.
  EXPECT_THAT(removed, ElementsAre(3, 3, 3));
}

TEST_F(HintsTest, ARestoredWindGoesOnWithTheLettersThatAreLeft) {
  board.HandleSaveData({}, {}, {"2#1", "2#2", "2#3", "2#4", "3#0", "3#1", "3#2"});
  secondHint.OnSaveDataLoaded(1);
  for (int i = 0; i < 3; ++i) secondHint.RemoveLettersForWindyLevel();
  // Seven of the eleven letters are already gone. The portion stays at 3 as in a fresh level, the
  // next call gets the one letter left, and the third adds no entry.
  EXPECT_THAT(removed, ElementsAre(3, 1));
}

TEST_F(HintsTest, TheReminderComesAfterTwentyIdleSecondsFromTheHintsLevelOn) {
  Node& button = Instantiate("Level/Buttons/HintButton", *screen.root);
  auto& reminder =
      holder.AddSubmodule<HintReminderSubmodule>(HintReminderSubmoduleProperties{button, [] { return true; }});
  const auto swellsAfter = [&](float seconds) {
    Wait(seconds);
    return button.Find("icon")->Scale().x > 1.1f;
  };

  reminder.OnLevelCreated(1);
  reminder.OnLevelEntryComplete();
  // Level 1 comes before hints are introduced, so even more than twenty idle seconds bring no
  // reminder.
  EXPECT_FALSE(swellsAfter(20.7f));

  reminder.OnLevelCreated(100);
  reminder.OnLevelEntryComplete();
  Wait(19);
  reminder.OnWordFound();
  // 19 + 1.7 seconds have passed since entry, but the found word restarted the wait. The next
  // check comes 20.7 seconds after that word.
  EXPECT_FALSE(swellsAfter(1.7f));
  EXPECT_TRUE(swellsAfter(19));
  holder.ResetAllSubmodules();
  // The reset must also bring the icon back to size, not just stop later reminders.
  EXPECT_FALSE(swellsAfter(0.1f));
}

}  // namespace
}  // namespace loramel
