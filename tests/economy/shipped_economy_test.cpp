/*
 * Compares shipped economy values that come from different services, so that a change to one that
 * breaks another fails here. One test holds the opening levels against rewards, daily events and
 * the first section; the other rebuilds the flower list from the daily phases and matches it to
 * the service's own.
 */
#include "economy/daily_flowers/daily_flower_service.h"
#include "economy/daily_flowers/daily_phases.h"
#include "economy/rewards/reward_service.h"
#include "economy/schedule/level_event_service.h"
#include "economy/sections/section_service.h"
#include "support/economy_fixture.h"

namespace loramel {
namespace {

// The shipped remote values depend on each other in ways that no single one of them shows.
class ShippedEconomyTest : public EconomyFixture {
 protected:
  ShippedEconomyTest() { Wait(0.1f); }
};

TEST_F(ShippedEconomyTest, TheOpeningRunOfLevelsSkipsNothingThatNeedsTheMenu) {
  const auto& schedule = Service<LevelEventService>();
  int level = 1;
  // Leaves level at the first one without the continuous event: with levels 1 to 4 continuous it
  // ends at 5, and the bounds below compare that 5.
  for (; schedule.IsLevelEventAvailable(level, LevelEvent::CONTINUOUS); ++level) {
    EXPECT_FALSE(Service<RewardService>().HasReward(level)) << level;
  }
  EXPECT_GT(level, 1);
  EXPECT_LT(level, schedule.GetEventsFirstAppearLevel(LevelEvent::DAILY));
  EXPECT_LT(level, Service<SectionService>().GetSectionDataArray().at(0)->sectionLevelCount);
  EXPECT_EQ(recovered, std::vector<std::string>());
}

TEST_F(ShippedEconomyTest, EveryDailyFlowerEndsAPhaseAndHasItsTexts) {
  std::vector<DailyFlowerData> phaseEnders;
  for (const DailyPhase& phase : ReadDailyPhases()) {
    for (const Milestone& milestone : phase)
      EXPECT_LE(milestone.rewards.size(), 3u) << "A gift box shows three rewards.";
    for (const auto& [itemType, id] : phase.back().rewards) {
      // The index is the number of flowers found before this one, so the service's list must agree
      // in order and numbering as well as in ids.
      if (itemType == ItemType::DAILY_FLOWER) phaseEnders.push_back({static_cast<int>(phaseEnders.size()), id});
    }
  }
  const auto& flowers = Service<DailyFlowerService>();
  EXPECT_EQ(flowers.GetDailyFlowerDataList(), phaseEnders);
  for (const auto& [index, id] : phaseEnders) EXPECT_NE(flowers.GetDailyFlowerInfoWithID(id).flowerName, "");
}

}  // namespace
}  // namespace loramel
