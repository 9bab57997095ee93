/*
 * Checks how preferences are stored, and that unusable stored values read as defaults instead of
 * reaching the game. Tests write through PlayerPrefsManager or straight into the fixture's store,
 * then read back through the manager. The recovered list shows that each key is reported once,
 * however many bad values it held.
 */
#include <set>

#include "core/prefs/player_prefs_serialized_data_handler.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using PlayerPrefsTest = CoreFixture;

TEST_F(PlayerPrefsTest, DefaultsReachOnlyAbsentKeys) {
  PlayerPrefsManager::SetInt(SOUND, 2);
  // The key is present, so its 2 stays, although it is no proper truth value and reads as false.
  PlayerPrefsManager::SetDefault(SOUND, true);
  PlayerPrefsManager::SetDefault(MUSIC, false);
  PlayerPrefsManager::SetDefault(PROFILE_NAME, "Ada");

  EXPECT_FALSE(PlayerPrefsManager::GetBool(SOUND));
  // Truth values are stored as the numbers 0 and 1, and keys under their prefixed lowercase names.
  EXPECT_EQ(store.All(), (PreferenceTable{{"devad_sound", 2}, {"devad_music", 0}, {"devad_profile_name", "Ada"}}));
  EXPECT_EQ(PlayerPrefsManager::FindKey("LAST_PUSHED_SHORTCUTS_CONTENT"), static_cast<PlayerPrefKeys>(170));
}

TEST_F(PlayerPrefsTest, RubbishIsReportedOnceAndReadsAsTheDefault) {
  // Text, a fraction, a negative number and a number out of range are all unfit for a level.
  for (const PreferenceValue& rubbish : std::vector<PreferenceValue>{"", "seven", 1.5f, -3, 2'000'000'000}) {
    store.Set("devad_player_level", rubbish);
    PlayerPrefsManager::SetDefault(PLAYER_LEVEL, 1);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PLAYER_LEVEL), 1);
  }
  EXPECT_EQ(recovered.size(), 1u);
}

// Each would overflow or pay box after box, so a number beyond what play writes reads as the key's default.
TEST_F(PlayerPrefsTest, StoredNumbersReadOnlyWithinWhatPlayCanWrite) {
  constexpr int MOST = std::numeric_limits<int>::max();
  constexpr int LEAST = std::numeric_limits<int>::min();
  PlayerPrefsManager::SetDefault(LAST_CONTINIOUS_LEVEL, 1);
  PlayerPrefsManager::SetInt(DAILY_TOTAL_FINISHED_COUNT, 30);
  const struct {
    PlayerPrefKeys key;
    int stored, read;
  } cases[] = {
      {LAST_CONTINIOUS_LEVEL, 1'000'001, 1'000'001},
      {LAST_CONTINIOUS_LEVEL, MOST, 1},
      {LAST_CONTINIOUS_LEVEL, 0, 1},
      {DAILY_CURRENT_PROGRESS, 30, 30},
      {DAILY_CURRENT_PROGRESS, 1000, 0},
      {DAILY_CURRENT_PROGRESS, -1, 0},
      {COLLECTION_DAILY_FLOWER_COUNT, 6, 6},
      {COLLECTION_DAILY_FLOWER_COUNT, 700, 0},
      {DAILY_TOTAL_FINISHED_COUNT, MOST, MOST},
      {DAILY_TOTAL_FINISHED_COUNT, LEAST, 0},
  };
  // Six of the cases are refused but they concern four keys, so four reports are expected. A
  // refused level reads as the 1 set above, the other keys as 0.
  std::set<PlayerPrefKeys> spoilt;
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} = {}", PlayerPrefsManager::GetKeyString(c.key), c.stored));
    PlayerPrefsManager::SetInt(c.key, c.stored);
    EXPECT_EQ(PlayerPrefsManager::GetInt(c.key), c.read);
    if (c.stored != c.read) spoilt.insert(c.key);
  }
  EXPECT_EQ(recovered.size(), spoilt.size());
}

TEST_F(PlayerPrefsTest, ABalanceNeverWrapsAround) {
  PlayerPrefsManager::IncreaseInt(COIN, 2'000'000'000);
  // The sum, 4,000,000,000, is beyond the largest int, 2,147,483,647, so the balance stops there.
  PlayerPrefsManager::IncreaseInt(COIN, 2'000'000'000);
  EXPECT_EQ(PlayerPrefsManager::GetInt(COIN), std::numeric_limits<int>::max());
}

struct Progress {
  int level = 1;
  std::vector<std::string> words;

  // Refuses values that parse well but make no sense, such as the level -1 below.
  bool IsValid() const { return level > 0; }
};
// Names the fields to save, in the order in which they appear in the JSON text.
LORAMEL_JSON_RECORD(Progress, level, words)

TEST_F(PlayerPrefsTest, AnUnreadableRecordCountsAsAbsent) {
  const PlayerPrefsSerializedDataHandler<Progress> handler(GAME_MODULE_LEVELDATA_SAVE);
  handler.Save({4, {"ÇİÇEK"}});
  EXPECT_EQ(PlayerPrefsManager::GetString(GAME_MODULE_LEVELDATA_SAVE), R"({"level":4,"words":["ÇİÇEK"]})");
  EXPECT_EQ(handler.LoadOrCreateNew().words.at(0), "ÇİÇEK");

  // Nothing at all, JSON that is no object, a text cut short, a field of the wrong type and a
  // record that fails IsValid. Each has to give a fresh Progress with level 1.
  for (const char* text : {"", "7", "[]", R"({"level":4,"wo)", R"({"level":"x"})", R"({"level":-1})"}) {
    PlayerPrefsManager::SetString(GAME_MODULE_LEVELDATA_SAVE, text);
    EXPECT_FALSE(handler.SaveExists()) << text;
    EXPECT_EQ(handler.LoadOrCreateNew().level, 1);
  }
  EXPECT_EQ(recovered.size(), 1u);
}

}  // namespace
}  // namespace loramel
