/*
 * Checks how the schedule service turns remote level lists into events per level when a fetch
 * completes, and which levels it stores in the prefs.
 */
#include "economy/schedule/level_event_service.h"

#include "core/prefs/player_prefs_manager.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using enum LevelEvent;

using LevelEventServiceTest = CoreFixture;

TEST_F(LevelEventServiceTest, KeepsLevelsInTheOrderInWhichTheyWereNamed) {
  const auto& schedule = RegisterService<LevelEventService>();
  CompleteFetch();
  // The shipped value is noted before the remote one arrives, because the new "150" is expected to
  // leave it as it is.
  const int shippedSecondHintLevel = PlayerPrefsManager::GetInt(PlayerPrefKeys::SECOND_HINT_TUTORIAL_LEVEL);

  SetRemote(RC::tutorial_level_parameters, R"({"continuous_levels": "905,910", "bypass_menu_levels": "1,2",
      "hard_swipes_levels": "", "soft_swipes_levels": "", "hint_level": "12,99", "second_hint_level": "150",
      "daily_level": "3,910"})");
  SetRemote(RC::noad_popup_level, "99");
  SetRemote(RC::rate_us_levels, "930,920");
  CompleteFetch();

  EXPECT_EQ(schedule.GetLevelEvents(99), (std::vector{TUTORIAL_HINT, NOAD_POPUP}));
  // 905 and 910 are single levels, not the ends of a range.
  EXPECT_TRUE(schedule.GetLevelEvents(906).empty());
  // 930 is named before 920 and so comes first, though it is higher. An empty list, as for the
  // hard swipes, gives 0.
  const std::pair<LevelEvent, int> firstLevels[] = {{BYPASS_MENU, 1},
                                                    {RATEUS, 930},
                                                    {DAILY, 910},
                                                    {TUTORIAL_HARD_SWIPE, 0},
                                                    {TUTORIAL_SHUFFLE, LevelEventService::NEVER}};
  for (const auto& [event, level] : firstLevels) EXPECT_EQ(schedule.GetEventsFirstAppearLevel(event), level);
  EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefKeys::HINT_TUTORIAL_LEVEL), 99);
  EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefKeys::SECOND_HINT_TUTORIAL_LEVEL), shippedSecondHintLevel);
}

}  // namespace
}  // namespace loramel
