/*
 * Checks the path from reward text to rewards: parsing the grammars, repeating the level
 * milestones for ever and redrawing packages on each fetch. The parsing and the milestone provider
 * are tested alone, the service through remote values and completed fetches.
 */
#include <set>

#include "core/prefs/player_prefs_manager.h"
#include "economy/rewards/reward_service.h"
#include "economy/rewards/reward_text.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using enum ItemType;

TEST(RewardText, ReadsEachGrammar) {
  EXPECT_EQ(RewardService::GetRewardInfo("HD|30"), (Reward{HINT_DISCOUNT, 30}));
  // An unknown item code falls back to coins and a third field is ignored, while a missing or
  // unreadable amount throws below.
  EXPECT_EQ(RewardService::GetRewardInfo("x|7|ignored"), (Reward{COIN, 7}));
  EXPECT_EQ(RewardService::GetMultipleRewardInfo({"c|100+h|2", "b|1"}),
            (Rewards{{COIN, 100}, {HINT, 2}, {GIFT_BOX, 1}}));
  EXPECT_EQ(RewardService::GetRewardsInfo("c:500+p:5", CurrencyIncreaseReason::DAILY),
            (RewardInfo{{{COIN, 500}, {SECOND_HINT, 5}}, CurrencyIncreaseReason::DAILY}));
  EXPECT_EQ(ParseMilestones("3-c|50,7-d|12+pd|1"),
            (std::vector<Milestone>{{3, {{COIN, 50}}}, {7, {{DAILY_FLOWER, 12}, {SECOND_HINT_DISCOUNT, 1}}}}));
  for (const char* text : {"", "c", "c|", "c|many", "c:5"}) EXPECT_THROW(ParseReward(text), Error) << text;
}

TEST(LevelProgressRewards, TheLastGroupRepeatsForEver) {
  // A package is worth 10 coins here and equal items merge, so 30 stands for three packages and 50
  // for five.
  LevelProgressRewardProvider provider([](const std::string&) { return Rewards{{COIN, 10}}; });
  provider.SetPattern("");
  for (const int level : {4, 8, 14, 38, 48, 338, 348, 358}) EXPECT_TRUE(provider.HasReward(level)) << level;
  for (const int level : {0, 1, 9, 339, 347}) EXPECT_FALSE(provider.HasReward(level)) << level;

  // A milestone level closes its own stretch: 338 still belongs to 328 to 338, and 339 is the
  // first that looks ahead to 348.
  const std::array<int, 4> cases[] = {{1, 0, 4, 30},       {5, 4, 8, 30},       {338, 328, 338, 50},
                                      {339, 338, 348, 50}, {348, 338, 348, 50}, {349, 348, 358, 50}};
  for (const auto& [level, start, end, coins] : cases) {
    EXPECT_EQ(provider.GetNextReward(level), (LevelProgressRewardInfo{{{COIN, coins}}, start, end})) << level;
  }
}

class RewardServiceTest : public CoreFixture {
 protected:
  RewardService& rewards = RegisterService<RewardService>();
};

TEST_F(RewardServiceTest, EachFetchRedrawsRangesButNotTheMilestones) {
  SetRemote(RC::reward_packages_v2, R"({"packages": {"a": {"item_types": "c,h", "item_amounts": "22-38,2"}}})");
  SetRemote(RC::level_progress_rewards, "e,e,A:2");
  CompleteFetch();
  const Rewards milestone = rewards.GetNextReward(1).rewards;
  // The 2 in A:2 doubles the package's 2 hints.
  EXPECT_EQ(milestone.at(1), (Reward{HINT, 4}));

  std::set<int> drawn;
  for (int fetch = 0; fetch < 60; ++fetch) {
    CompleteFetch();
    drawn.insert(rewards.GetRewardPackage("a").rewardList.at(0).amount);
    ASSERT_EQ(rewards.GetNextReward(1).rewards, milestone);
  }
  // The range 22-38 is cut to multiples of 5, from 20 to 35, and 60 fetches give the four values
  // ample chance to appear.
  EXPECT_EQ(drawn, (std::set{20, 25, 30, 35}));
}

TEST_F(RewardServiceTest, FaultyValuesFallBack) {
  SetRemote(RC::level_progress_rewards, "3-e,e");
  CompleteFetch();
  EXPECT_TRUE(rewards.HasReward(rewards.GetNextReward(1).progressEndingLevel));
  EXPECT_EQ(rewards.GetRewardPackage("lost").rewardList, (Rewards{{COIN, 25}}));
  // One report is for the faulty pattern and one for the unknown package.
  EXPECT_EQ(recovered.size(), 2u);
}

}  // namespace
}  // namespace loramel
