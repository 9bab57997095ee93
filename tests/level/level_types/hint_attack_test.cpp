/*
 * Follows the orb that a found word sends to mark a letter of another word, together with the save
 * that keeps such marks. Find prepares the word and its letters as found and then tells the attack
 * submodule, whose orb needs time to land. Calling Start again replaces the level and restores
 * marks from the stored save.
 */
#include "level/level_types/hint_attack_level_submodule.h"
#include "level/save/level_save_submodule.h"
#include "payloads/feedback.h"
#include "support/small_level_fixture.h"

namespace loramel {
namespace {

class HintAttackTest : public SmallLevelFixture {
 protected:
  void Start() {
    CreateBoard();
    // The attack needs its level before the save does: loading the save can call its
    // HandleSaveData at once.
    attack.OnLevelCreated(LevelType::HINT_ATTACK, level.words);
    save.OnLevelCreated(level, GameMode::NORMAL);
  }
  void Find(std::string_view text) {
    Word& word = GetWord(text);
    word.isFound = true;
    for (const auto& letter : word.letters) letter->SetFound();
    attack.OnWordFound(word);
  }
  Letters MarkedLetters() {
    Letters marked;
    std::ranges::copy_if(board.GetBoard(), std::back_inserter(marked), [](auto& letter) { return letter->IsHinted(); });
    return marked;
  }
  size_t SavedMarkCount() { return BaseLevelSaveData::Load(GameMode::NORMAL)->hintAttackLetterSaveDataList.size(); }

  HintAttackLevelSubmodule& attack = holder.AddSubmodule<HintAttackLevelSubmodule>(holder);
  LevelSaveSubmodule& save = holder.AddSubmodule<LevelSaveSubmodule>(LevelSaveSubmoduleProperties{
      .SaveDataExists =
          [this](const BaseLevelSaveData& data) { attack.HandleSaveData(data.hintAttackLetterSaveDataList); },
      .SaveDataDoesNotExist = [] {}});
};

TEST_F(HintAttackTest, AMarkLandsOnAnUnfoundWordSurvivesARestartAndGoesWithThatWord) {
  Start();
  // Setting the flags directly sends no orb. Once BEAR is found, GOAT is the only word left to aim
  // at.
  GetWord("TREE").isFound = GetWord("TOE").isFound = true;
  Find("BEAR");
  Wait(1);
  ASSERT_EQ(MarkedLetters().size(), 1);
  const int column = MarkedLetters()[0]->col;

  Start();
  ASSERT_EQ(MarkedLetters().size(), 1);
  // GOAT lies along a row from the first column, so the column of the mark is also its index in
  // the word.
  EXPECT_EQ(MarkedLetters()[0], GetWord("GOAT").letters[column]);

  Find("GOAT");
  // Checked without a wait, before another orb could land.
  EXPECT_TRUE(MarkedLetters().empty());
  EXPECT_EQ(SavedMarkCount(), 0);
}

// TOE shares its T with TREE. Once TREE is found, that T is still aimed at, and the orb that lands there marks nothing.
TEST_F(HintAttackTest, ALetterFoundBeforeTheOrbArrivesIsHitButNotMarked) {
  Start();
  for (const char* text : {"TREE", "GOAT"}) {
    GetWord(text).isFound = true;
    for (const auto& letter : GetWord(text).letters) letter->SetFound();
  }
  // Marks O and E, so that T is the only letter of TOE left to aim at. These marks go through the
  // board alone and do not reach the save.
  for (const auto& letter : GetWord("TOE").letters | std::views::drop(1))
    board.ApplyHintAttackHighlight(*letter, 0, true);
  const auto& hits = Record<HintHitEvent>();
  Find("BEAR");
  Wait(1);
  EXPECT_THAT(hits, testing::SizeIs(1));
  EXPECT_FALSE(GetWord("TOE").letters.front()->IsHinted());
  EXPECT_EQ(SavedMarkCount(), 0);
}

TEST_F(HintAttackTest, AnOrbInFlightDiesWithItsLevel) {
  Start();
  Find("BEAR");
  // The orb has set off but not landed. The three seconds after the new start would be enough for
  // it to arrive.
  Wait(0.4f);
  Start();
  Wait(3);
  EXPECT_TRUE(MarkedLetters().empty());
  EXPECT_EQ(SavedMarkCount(), 0);
}

}  // namespace
}  // namespace loramel
