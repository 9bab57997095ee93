/*
 * Feeds level lists to LevelDataParser as remote parameters and checks which level a player gets.
 * Player level, legendary state and first windy level live in PlayerPrefsManager, while Sections
 * supplies the mode and the last level. The tests cover looping past the end, the legendary count,
 * the fallback on bad parameters and the filling of the square levels.
 */
#include "wordsearch/levels/level_data_parser.h"

#include "core/remote/game_constants.h"
#include "engine/base/json.h"
#include "support/core_fixture.h"
#include "wordsearch/levels/json_level_loader.h"
#include "wordsearch/levels/section_progress.h"

namespace loramel {
namespace {

// The fields are open so that a test can set the mode and last level directly before it asks the
// parser.
struct Sections final : SectionProgress {
  ProgressMode GetProgressMode() const override { return mode; }
  int GetLastLevel() const override { return lastLevel; }

  ProgressMode mode = ProgressMode::DEFAULT;
  int lastLevel = 300;
};

class LevelDataParserTest : public CoreFixture {
 protected:
  // Each level's seed is its number. Every seventh is windy.
  void ServeLevels(int count) {
    Json levels = Json::array();
    for (int n = 1; n <= count; ++n) levels.push_back({{"l", 1}, {"s", n}, {"w", "0"}, {"lt", n % 7 ? "" : "wi"}});
    SetRemote(GameConstants::GetLevelRC("en"), levels.dump());
  }

  int SeedAt(int playerLevel) {
    // The preference has to be written first, because GetCurrentLevelData takes just the language.
    // As seeds equal level numbers, the result names the level that was chosen.
    PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, playerLevel);
    return LevelDataParser::GetCurrentLevelData("en").seed;
  }

  void EnterLegendaryLevel(int level) {
    sections.mode = ProgressMode::LEGENDARY;
    PlayerPrefsManager::SetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE, true);
    PlayerPrefsManager::SetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL, level);
  }

  Sections sections;
};

TEST_F(LevelDataParserTest, PastTheEndTheLaterLevelsComeAgainInShuffledRuns) {
  ServeLevels(49);
  // Levels 50 to 79 are one run over the thirty levels from 20 to 49. Level 80 opens the next run
  // with 30 again, as level 50 did.
  for (const auto& [level, seed] : {std::pair(1, 1), {20, 20}, {49, 49}, {50, 30}, {55, 20}, {79, 44}, {80, 30}}) {
    EXPECT_EQ(SeedAt(level), seed) << level;
    EXPECT_EQ(LevelDataParser::IsCurrentLevelLoop(), level > 49);
  }
  EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefKeys::WINDY_FIRST_LEVEL), 7);
}

TEST_F(LevelDataParserTest, AShortListLoopsOverAllOfIt) {
  for (const int count : {1, 19}) {
    ServeLevels(count);
    // With 19 levels nothing is held out of the loop: level 20 gives 1 and level 57 gives 19. A
    // list of one keeps giving 1.
    EXPECT_EQ(SeedAt(count + 1), 1);
    EXPECT_EQ(SeedAt(3 * count), count);
  }
}

TEST_F(LevelDataParserTest, LegendaryLevelsCountOnAndHoldNewLevelsBack) {
  ServeLevels(49);
  sections.lastLevel = 49;
  EnterLegendaryLevel(6);
  // Legendary level 6 after 49 levels counts as level 55, so the seed is 20, the same as for level
  // 55 in the loop test.
  EXPECT_EQ(SeedAt(50), 20);
  EXPECT_EQ(LevelDataParser::GetLocalLevelIndex(100), 24);

  ServeLevels(80);
  sections.lastLevel = 80;
  // The longer list has arrived, but it stays back while the legendary section is active. Taking
  // it at once would change the length that the loop is counted from.
  EXPECT_EQ(LevelDataParser::GetLevels("en").size(), 49u);
  PlayerPrefsManager::SetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE, false);
  EXPECT_EQ(LevelDataParser::GetLevels("en").size(), 80u);
}

TEST_F(LevelDataParserTest, BadParametersLeaveThePreviousListOrElseTheShippedOne) {
  SetRemote(GameConstants::GetLevelRC("en"), "[]");
  SetRemote(GameConstants::GetDailyLevelRC("en"), "nonsense");
  EXPECT_EQ(LevelDataParser::GetLevels("en").size(), LevelDataParser::GetGeneratorLevels("en").size());
  EXPECT_EQ(LevelDataParser::GetDailyLevels("en").size(), LevelDataParser::GetGeneratorDailyLevels("en").size());

  ServeLevels(30);
  // This call makes the thirty levels the previous list. Without it the bad parameters would find
  // none and the shipped list would be used.
  LevelDataParser::GetLevels("en");
  // The second entry asks for word 99 and spoils the whole list. The first is valid and windy, so
  // the check for 7 below shows that a refused list does not change the first windy level to 1.
  SetRemote(GameConstants::GetLevelRC("en"), R"([{"l":1,"s":1,"w":"0","lt":"wi"},{"l":1,"s":1,"w":"99"}])");
  recovered.clear();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(LevelDataParser::GetLevels("en").size(), 30u);
  // Two reads of the same bad text report one fault, not two.
  EXPECT_EQ(recovered.size(), 1u);
  EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefKeys::WINDY_FIRST_LEVEL), 7);
}

TEST_F(LevelDataParserTest, EverySquareLevelCanBeFilledWhereverThePlayerMeetsIt) {
  const int count = JsonLevelLoader::GetLevelCount();
  ASSERT_EQ(count, std::ssize(LevelDataParser::GetLevels("en")));
  for (int level = 1; level <= 2 * count; ++level) {
    // The player level stops at count + 1, and from there the legendary level counts on. So the
    // second half of the loop meets the levels again at later indexes, which fill the empty cells
    // differently.
    PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, std::min(level, count + 1));
    if (level > count) EnterLegendaryLevel(level - count);
    EXPECT_NO_THROW(JsonLevelLoader::GetCurrentLevel().CreateBoard(LevelDataParser::GetLevelIndex())) << level;
  }
}

}  // namespace
}  // namespace loramel
