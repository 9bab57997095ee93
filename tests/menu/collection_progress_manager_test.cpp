/*
 * Checks the collection's reward track: how far the player is in the current stage, what that
 * stage pays, and how claiming moves on. The track comes from a remote text of stages and the
 * position from stored counts, so each test writes these first and then asks the manager. The last
 * test goes through the restore event instead, which has to work out the counts itself.
 */
#include "menu/collection/collection_progress_manager.h"

#include "payloads/platform.h"
#include "support/economy_fixture.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using Prefs = PlayerPrefsManager;
using Progress = CollectionProgressManager;

class CollectionProgressManagerTest : public EconomyFixture {
 protected:
  void SetUp() override { Wait(0.1f); }
};

TEST_F(CollectionProgressManagerTest, WalksTheStagesAndRepeatsTheLast) {
  // Two stages: 5 flowers pay 2 hints and 100 coins, then 10 flowers pay 200 coins, again and
  // again.
  SetRemote(RC::collection_progress_parameter, "5-h|2+c|100,10-c|200");
  // Each daily flower took some daily puzzles.
  Prefs::SetInt(DAILY_TOTAL_FINISHED_COUNT, 30);
  const Rewards first{{ItemType::HINT, 2}, {ItemType::COIN, 100}};
  const Rewards last{{ItemType::COIN, 200}};
  // With 5 claimed and 7 flowers, the second stage stands at 2 of 10 and ends at 15. With 15
  // claimed and 30 flowers, the 15 new ones are capped at 10. A claim of 17, inside the stage from
  // 15 to 25, with fewer flowers than claimed, shows 0 and moves to 25.
  const struct {
    int claimed, flowers, progress, total, nextClaimed;
    Rewards rewards;
  } cases[] = {
      {0, 0, 0, 5, 5, first},     {0, 7, 5, 5, 5, first},    {5, 7, 2, 10, 15, last},
      {15, 30, 10, 10, 25, last}, {25, 30, 5, 10, 35, last}, {17, 3, 0, 10, 25, last},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} of {} claimed", c.claimed, c.flowers));
    Prefs::SetInt(COLLECTION_LAST_CLAIMED_PROGESS, c.claimed);
    // Both kinds of flower count towards one total: 7 are stored as 3 normal and 4 daily.
    Prefs::SetInt(COLLECTION_NORMAL_FLOWER_COUNT, c.flowers / 2);
    Prefs::SetInt(COLLECTION_DAILY_FLOWER_COUNT, c.flowers - c.flowers / 2);
    Progress::CountNewFlowers();
    EXPECT_EQ(Progress::GetCurrentCollectionProgress(), c.progress);
    EXPECT_EQ(Progress::GetCurrentTotalProgress(), c.total);
    EXPECT_EQ(Progress::GetRewardInfo(), (RewardInfo{c.rewards, CurrencyIncreaseReason::COLLECTION}));
    Progress::SetCollectionLastClaimedProgress();
    EXPECT_EQ(Prefs::GetInt(COLLECTION_LAST_CLAIMED_PROGESS), c.nextClaimed);
  }
}

TEST_F(CollectionProgressManagerTest, AStageWithoutFlowersBringsBackTheShippedTrack) {
  // One bad stage discards the whole text, so the total is 2 and not the 5 of its valid first
  // stage.
  SetRemote(RC::collection_progress_parameter, "5-c|100,0-c|200");
  EXPECT_EQ(Progress::GetCurrentTotalProgress(), 2);
  EXPECT_EQ(recovered.size(), 1u);
}

TEST_F(CollectionProgressManagerTest, ARestoredPlayerIsNotPaidAgain) {
  SetRemote(RC::collection_progress_parameter, "5-c|100,10-c|200");
  Progress::ListenForRestore();
  Fire(PlayerLevelRestoredEvent{111});
  EXPECT_EQ(Prefs::GetInt(COLLECTION_DAILY_FLOWER_COUNT), 0);
  EXPECT_EQ(Progress::GetCurrentCollectionProgress(), 2);

  // Legendary sections have no place in the collection.
  Prefs::SetInt(LEGENDARY_PLAYER_LEVEL, 150);
  Prefs::SetString(DAILY_CLAIMED_FLOWER_ID_LIST, "1,2,");
  Prefs::SetInt(DAILY_TOTAL_FINISHED_COUNT, 20);
  Fire(PlayerLevelRestoredEvent{301});
  // Stages already passed count as claimed: 15 is the end of the second one, and the 3 flowers
  // beyond it remain as progress.
  EXPECT_EQ(Prefs::GetInt(COLLECTION_LAST_CLAIMED_PROGESS), 15);
  EXPECT_EQ(Progress::GetCurrentCollectionProgress(), 3);
}

}  // namespace
}  // namespace loramel
