/*
 * Checks what a level writes to its save slot while it is played, and which stored records it
 * agrees to resume. Resumes puts a string into the slot, creates the level and reports which of
 * the two callbacks answered. The tests then compare the slot with the SAVE text or look whether
 * its key still exists. SAVE serves both as the expected output and as the valid record that the
 * damaged variants are made from.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "level/save/level_save_submodule.h"
#include "support/core_fixture.h"
#include "wordsearch/levels/level.h"

namespace loramel {
namespace {

constexpr auto SLOT = PlayerPrefKeys::GAME_MODULE_LEVELDATA_SAVE;

// Compared as a whole string, so the order of the keys and the lack of spaces matter. In
// coordinates x is the column and y the row, while a disabled letter is written as row#column.
constexpr std::string_view SAVE =
    R"({"words":["CAT","DOG"],"seed":7,)"
    R"("foundWordsBoardDataList":[{"word":"CAT","highlightColorIndex":4,)"
    R"("startCoordinates":{"x":0,"y":0},"endCoordinates":{"x":2,"y":0}}],)"
    R"("hintedLetterSaveDataList":[{"word":"DOG","highlightColorIndex":0,"hintedLetterCoordinate":{"x":0,"y":1}}],)"
    R"("extraWordSaveDataList":["COD"],"disabledLetterIndexList":["2#3"],)"
    R"("hintAttackLetterSaveDataList":[{"highlightColorIndex":5,"letterCoordinate":{"x":1,"y":1}}]})";

// CAT and DOG read from the left in the top two rows of a board of three rows and four columns.
class LevelSave : public CoreFixture {
 protected:
  LevelSave() {
    for (const int row : {0, 1}) {
      level.words.push_back(
          std::make_shared<Word>(Word{.word = row == 0 ? "CAT" : "DOG",
                                      .letters = {LetterAt(row, 0), LetterAt(row, 1), LetterAt(row, 2)},
                                      .startingRow = row,
                                      .directionIndexVector = {1, 0}}));
    }
  }
  static Handle<Letter> LetterAt(int row, int col) {
    auto& letter = Instantiate<Letter>(Letter::TEMPLATE, Scene::Get().Stage());
    letter.row = row;
    letter.col = col;
    return letter;
  }
  // The answer comes from the callbacks, which run inside OnLevelCreated; resumed itself is not
  // reset between calls.
  bool Resumes(std::string_view stored, GameMode mode = GameMode::NORMAL) {
    PlayerPrefsManager::SetString(SLOT, stored);
    save.OnLevelCreated(level, mode);
    return resumed;
  }

  Level level{.boardData = LetterGrid(3, 4), .seed = 7};
  bool resumed = false;
  LevelSaveSubmodule save{{[this](const BaseLevelSaveData&) { resumed = true; }, [this] { resumed = false; }}};
};

TEST_F(LevelSave, EveryChangeIsStoredAtOnceUntilTheLevelEnds) {
  ASSERT_FALSE(Resumes(""));
  // Creating a level writes nothing by itself; the slot fills with the first change.
  EXPECT_FALSE(PlayerPrefsManager::HasKey(SLOT));

  level.words[0]->highlightColorIndex = 4;
  // CAT is hinted and then found, and SAVE lists only DOG among the hints: finding a word takes
  // its hint out of the record.
  save.OnWordHinted(*level.words[0]);
  save.OnWordHinted(*level.words[1]);
  save.OnWordFound(*level.words[0]);
  save.OnExtraWordFound("COD");
  save.OnSecondHintUsed({LetterAt(2, 3)});
  save.OnHintAttackStateChanged({{5, {1, 1}}});
  EXPECT_EQ(PlayerPrefsManager::GetString(SLOT), SAVE);

  save.OnLevelEnd();
  // A change that arrives after the end must not bring the deleted record back.
  save.OnHintAttackStateChanged({});
  EXPECT_FALSE(PlayerPrefsManager::HasKey(SLOT));
}

TEST_F(LevelSave, AnOlderOrLongerRecordStillCounts) {
  EXPECT_TRUE(Resumes(SAVE));
  // The level's own words, CAT and DOG, open the stored list, so the extra EMU does no harm, and
  // the lists that are absent are accepted as well.
  EXPECT_TRUE(Resumes(R"({"words":["CAT","DOG","EMU"],"seed":7})"));
}

TEST_F(LevelSave, AnotherLevelsRecordOrADamagedOneIsDropped) {
  // Each pair breaks one rule: the seed, the order or number of words, the type of a value, a
  // cut-off end, a found word off the board, off its line or not in the level, and letters outside
  // three rows and four columns. 3#2 names a fourth row, and 1#1 is the O of DOG, a letter still
  // needed by a word.
  const std::pair<const char*, const char*> changes[] = {
      {R"("seed":7)", R"("seed":8)"},
      {R"(["CAT","DOG"])", R"(["DOG","CAT"])"},
      {R"(["CAT","DOG"])", R"(["CAT"])"},
      {R"("seed":7)", R"("seed":"seven")"},
      {"}]}", ""},
      {R"({"x":2,"y":0})", R"({"x":4,"y":0})"},
      {R"({"x":2,"y":0})", R"({"x":2,"y":1})"},
      {R"("word":"CAT")", R"("word":"EMU")"},
      {R"({"x":0,"y":1})", R"({"x":0,"y":-1})"},
      {R"({"x":1,"y":1})", R"({"x":1,"y":3})"},
      {"2#3", "3#2"},
      {"2#3", "1#1"},
      {"2#3", "two"},
  };
  for (const auto& [from, to] : changes) {
    EXPECT_FALSE(Resumes(ReplaceAll(SAVE, from, to))) << from << " -> " << to;
    EXPECT_FALSE(PlayerPrefsManager::HasKey(SLOT));
  }
}

TEST_F(LevelSave, TheDailyPuzzleLeavesTheLevelsSaveAlone) {
  // The daily level neither resumes from the normal slot nor clears it, so SAVE is still there
  // after the daily one has ended.
  EXPECT_FALSE(Resumes(SAVE, GameMode::DAILY));
  save.OnExtraWordFound("GOT");
  EXPECT_TRUE(BaseLevelSaveData::Load(GameMode::DAILY));
  save.OnLevelEnd();
  EXPECT_EQ(PlayerPrefsManager::GetString(SLOT), SAVE);
}

}  // namespace
}  // namespace loramel
