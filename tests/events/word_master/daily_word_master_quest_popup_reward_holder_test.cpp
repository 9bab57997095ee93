#include "events/word_master/daily_word_master_quest_popup_reward_holder.h"

#include "engine/templates/template_library.h"
#include "payloads/feedback.h"
#include "support/reward_fixture.h"

namespace loramel {
namespace {

using WordMasterClaimTest = RewardFixture;

Routine ClaimAndCount(DailyWordMasterQuestPopupRewardHolder& holder, const Owner& visit, int& continued) {
  co_await holder.RewardClaimAnimation(visit);
  ++continued;
}

// Each reward hands the card its turn as it flies off, so the tick pops once for each, but only the first reward's turn
// carries the popup on.
TEST_F(WordMasterClaimTest, ATierOfTwoRewardsTicksTwiceAndGoesOnOnce) {
  auto& holder =
      Instantiate<DailyWordMasterQuestPopupRewardHolder>("Popups/DailyWordMasterQuestPopup/GrandPrize", Stage());
  holder.Show({20, 30}, {{ItemType::COIN, 100}, {ItemType::HINT, 2}}, 25);
  const std::vector<DailyWordMasterQuestRewardScaleUpEvent>& bumps = Record<DailyWordMasterQuestRewardScaleUpEvent>();
  const std::vector<DailyWordMasterQuestRewardTickUpEvent>& ticks = Record<DailyWordMasterQuestRewardTickUpEvent>();
  int continued = 0;
  StartRoutine(*this, ClaimAndCount(holder, *this, continued));

  Wait(1.7f);
  EXPECT_EQ(bumps.size(), 1);
  EXPECT_EQ(ticks.size(), 0);
  Wait(0.1f);
  EXPECT_EQ(ticks.size(), 2);
  EXPECT_EQ(continued, 0);
  Wait(0.1f);
  EXPECT_EQ(continued, 1);
  Wait(1);
  EXPECT_EQ(ticks.size(), 2);
  EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace loramel
