/*
 * Plays coin fly-ins towards the shop button's counter and checks the values it shows, the
 * completion callbacks and the events fired on the way. WatchCounter steps the frames and collects
 * the changes, while `completed`, `updates` and `hits` fill up meanwhile. The balance is set or
 * granted before a fly-in starts, since the animation only shows coins that the player already
 * has.
 */
#include "payloads/feedback.h"
#include "payloads/navigation.h"
#include "support/reward_fixture.h"

namespace loramel {
namespace {

using Texts = std::vector<std::string>;

class CoinFlyInTest : public RewardFixture {
 protected:
  CoinClaimProperties Claim(int reward) {
    CoinClaimProperties claim = CoinsToShopButton(reward, Stage(), *shopButton, *coinIcon, nullptr);
    claim.OnCompleteCallback = [this, reward] { completed.push_back(reward); };
    return claim;
  }
  WordDisplayCoinClaimProperties WordOf(int letters) {
    return {.worldPositions = std::vector<Vec2>(letters, Vec2(0)),
            .coinTargetRectTransform = coinIcon,
            .wordDisplayHolderRectTransform = coinIcon,
            .animatedText = shopButton->text,
            .rewardAmount = letters};
  }
  // Each value that the counter changes to, until everything has landed.
  Texts WatchCounter() {
    Texts seen{Counter()};
    // 180 frames are three seconds.
    for (int frame = 0; frame < 180; ++frame) {
      Step();
      if (Counter() != seen.back()) seen.push_back(Counter());
    }
    // The value from before the first step is dropped, so a counter that never moves gives an
    // empty list.
    return {seen.begin() + 1, seen.end()};
  }

  std::vector<int> completed;
  std::vector<UpdateCoinUIInstantEvent>& updates = Record<UpdateCoinUIInstantEvent>();
  std::vector<CoinHitEvent>& hits = Record<CoinHitEvent>();
};

TEST_F(CoinFlyInTest, CountsUpToTheBalanceAndEndsOnce) {
  Prefs::SetInt(COIN, 1000);
  flyIns.PlayClaimAnimation(Claim(50));
  // The count starts from 1000 - 50 = 950, and seven coins bring about 7 each: 957 up to 992. The
  // last one lands on the exact balance, not on 999.
  EXPECT_EQ(WatchCounter(), (Texts{"957", "964", "971", "978", "985", "992", "1,000"}));
  EXPECT_EQ(completed, std::vector{50});
  EXPECT_EQ(updates.size(), 1);
  EXPECT_EQ(hits.size(), 7);
  EXPECT_EQ(Stage().Find("CoinRewardItem"), nullptr);

  Prefs::SetInt(COIN, 20);
  flyIns.PlayClaimAnimation(Claim(70));
  // The reward exceeds the balance, so the count would start from 20 - 70 = -50 in steps of 10.
  // Values below zero show as 0.
  EXPECT_EQ(WatchCounter(), (Texts{"0", "10", "20"}));

  Grant({{ItemType::COIN, 3}});
  flyIns.PlayWordDisplayClaimAnimation(WordOf(3));
  EXPECT_EQ(WatchCounter(), (Texts{"21", "22", "23"}));
}

TEST_F(CoinFlyInTest, ASequentialClaimCountsToItsOwnTotal) {
  CoinClaimProperties claim = Claim(20);
  claim.animatedCoinAmount = 2;
  claim.temporaryFinalCoinAmount = 120;
  claim.OnCompleteCallback = [this] { EXPECT_EQ(Counter(), "120"); };
  flyIns.PlaySequentialClaimAnimation(claim);
  // The 120 is seen only by the callback; by the end of that frame the counter is at the real
  // balance of 200.
  EXPECT_EQ(WatchCounter(), (Texts{"110", "200"}));
}

TEST_F(CoinFlyInTest, AReplacedFlyInStillCompletesOnce) {
  flyIns.PlayClaimAnimation(Claim(10));
  Wait(0.9f);
  Grant({{ItemType::COIN, 30}});
  flyIns.PlayClaimAnimation(Claim(30));
  // The first claim's 10 coins were never granted, so the balance is 200 + 30.
  EXPECT_EQ(WatchCounter().back(), "230");
  EXPECT_EQ(completed, (std::vector{10, 30}));
  EXPECT_EQ(updates.size(), 1);
}

TEST_F(CoinFlyInTest, CompletesInSilenceWhenTheScreenIsLeftOrDestroyed) {
  flyIns.PlayClaimAnimation(Claim(10));
  Fire<LoadGameEvent>();
  Wait(3);
  flyIns.PlayClaimAnimation(Claim(20));
  Wait(0.1f);
  LoadMainScene();
  Wait(3);
  EXPECT_EQ(completed, (std::vector{10, 20}));
  EXPECT_TRUE(hits.empty());

  // Claim reads the handles that the reload renewed, so a later fly-in plays in full.
  flyIns.PlayClaimAnimation(Claim(30));
  Wait(3);
  EXPECT_EQ(hits.size(), 7);
}

TEST_F(CoinFlyInTest, ABonusWordSoundsEveryOtherCoinAndTheLast) {
  Grant({{ItemType::COIN, 4}});
  flyIns.PlayBonusWordClaimAnimation(WordOf(4));
  EXPECT_EQ(WatchCounter(), Texts{"204"});
  // Of four coins, the first, the third and the last sound. The counter changes just once.
  EXPECT_EQ(hits.size(), 3);
}

}  // namespace
}  // namespace loramel
