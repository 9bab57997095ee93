/*
 * Plays whole levels from the menu by scenario script and checks the events they fire on the bus.
 * StartOnMenuAt sets the stored level before starting the game and subscribes once the menu is up,
 * so completed and orbHits cover just what follows. Leaving a level fires LoadMenuEvent directly,
 * and entering it again picks up the save.
 */
#include <gmock/gmock.h>

#include "core/services/event_bus.h"
#include "level/save/base_level_save_data.h"
#include "payloads/level.h"
#include "payloads/level_statistics.h"
#include "payloads/navigation.h"
#include "scenario/scenario.h"

namespace loramel {
namespace {

// What the whole level tells the bus, which scenario files cannot hear.
class WholeLevel : public testing::Test, public Owner {
 protected:
  void Play(std::string_view lines) { scenario.Run("test", lines); }
  void StartOnMenuAt(int level) {
    Play(fmt::format("quiet\npref PLAYER_LEVEL {}\nstart\nawait pressable playButton", level));
    Subscribe<LevelCompletedEvent>(*this, [this](const LevelCompletedEvent& event) { completed.push_back(event); });
    Subscribe<LevelToMenuParticleAnimationEndEvent>(*this, [this] { ++orbHits; });
  }
  void EnterLevel() { Play("await tap playButton\nawait board"); }
  void GoHome() {
    Fire<LoadMenuEvent>();
    Play("await pressable playButton");
  }

  Scenario scenario{/*strict=*/true};
  std::vector<LevelCompletedEvent> completed;
  int orbHits = 0;
};

TEST_F(WholeLevel, ALevelThatIsLeftAndFinishedLaterIsReportedAsOne) {
  StartOnMenuAt(13);
  EnterLevel();
  Play("swipe next\ntap hintButton\nwait 1");
  GoHome();
  Play("skip 10m");
  EnterLevel();
  Play("solve\nawait pressable playButton\nwait 1");

  ASSERT_EQ(completed.size(), 1);
  // The figures join both visits: five words in all, and the one hint tapped before leaving. The
  // ten minutes spent away must not count as playing time.
  const LevelStatisticSaveData& statistics = *completed[0].saveData;
  EXPECT_EQ(statistics.level, "13");
  EXPECT_EQ(statistics.wordEntries.size(), 5);
  EXPECT_EQ(statistics.buttonEntries.size(), 1);
  EXPECT_LT(statistics.timeSpentInSeconds, 60);
  EXPECT_EQ(orbHits, 5);
}

TEST_F(WholeLevel, ASaveThatHoldsEveryWordEndsTheLevelOnEntry) {
  StartOnMenuAt(13);
  EnterLevel();
  Play("repeat 4 swipe next");
  GoHome();
  BaseLevelSaveData save = BaseLevelSaveData::Load(GameMode::NORMAL).value();
  // Adds the fifth word to the save by hand, so the level is complete before it is opened.
  save.foundWordsBoardDataList.push_back({save.words.back(), 0, {0, 0}, {2, 0}});
  save.Save(GameMode::NORMAL);

  // EnterLevel would wait for a board, but this level ends on entry, so the script waits for the
  // stored level to move on to 14.
  Play("tap playButton\nawait pref PLAYER_LEVEL 14\nawait pressable playButton");
  ASSERT_EQ(completed.size(), 1);
  // The word added by hand was not swiped, so it has no entry in the statistics.
  EXPECT_EQ(completed[0].saveData->wordEntries.size(), 4);
  EnterLevel();
}

TEST_F(WholeLevel, TheKeyWordReportsTheWordsThatWereNeverFound) {
  StartOnMenuAt(48);
  EnterLevel();
  // The key word ends the level while four other words are still to be found.
  Play("swipe next\nswipe key\nawait pressable playButton");
  ASSERT_EQ(completed.size(), 1);
  EXPECT_EQ(completed[0].levelType, LevelType::KEY_WORD);
  EXPECT_EQ(completed[0].unfoundWordCount, 4);
}

}  // namespace
}  // namespace loramel
