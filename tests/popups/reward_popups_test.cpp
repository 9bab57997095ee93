/*
 * Follows reward popups from opening to closing and checks that flying coins, callbacks and sounds
 * each happen as often as they should. Rewards are granted before a popup opens, and the counter
 * catches up from 200 as the coins arrive. Tests stop the animation at chosen moments, tap to skip
 * or start another flight, then wait for everything to end. Events are recorded before the popup
 * opens, or early ones would be missed.
 */
#include "payloads/feedback.h"
#include "popups/rewards/box_claim_panel.h"
#include "popups/rewards/flower_collect_panel.h"
#include "popups/rewards/level_end_reward_popup.h"
#include "support/reward_fixture.h"

namespace loramel {
namespace {

class RewardPopupsTest : public RewardFixture {
 protected:
  // Grants the rewards and describes a box whose targets are all present, so its rewards have
  // somewhere to fly. The callbacks count into the fixture's fields.
  BoxClaimPanelProperties GrantBox(Rewards rewards) {
    Grant(rewards);
    return {.giftBoxRectTransform = Build("{pos: [300, -500], size: 150}"),
            .shopButtonRectTransform = shopButton->holderRectTransform,
            .playButtonRectTransform = Build("pos: [0, -800]"),
            .shopButtonCoinIconRectTransform = coinIcon,
            .animatedCoinText = shopButton->text,
            .PlayButtonClaimEffectAction = [this] { ++shines; },
            .ResetProgressBarAction = [this] { ++resets; },
            .rewards = rewards};
  }
  Action CountClose() {
    return [this] { ++closes; };
  }
  // Waits out the longest animation. The number is the total of closings since the test began, not
  // since the last call, so a second popup is checked with 2.
  void ExpectAllOver(int expectedCloses = 1) {
    Wait(6);
    EXPECT_EQ(closes, expectedCloses);
    EXPECT_FALSE(popups.IsAnyPopupOpened());
    EXPECT_TRUE(At("claimHolder").Children().empty());
  }

  int shines = 0;
  int resets = 0;
  int closes = 0;
};

TEST_F(RewardPopupsTest, ABoxLandsRaisesItsRewardsAndCountsTheCoinsIn) {
  auto& landings = Record<GiftBoxHitGroundEvent>();
  auto& risen = Record<RewardItemAppearEvent>();
  // Built ahead, with a scene load in between, the panel still has to start at the position given
  // on opening.
  popups.Prewarm<BoxClaimPanel>();
  LoadMainScene();
  OpenPopup<BoxClaimPanel>(GrantBox({{ItemType::COIN, 60}, {ItemType::HINT, 2}}), CountClose());
  EXPECT_THAT(At("giftBox").WorldPosition(), IsNear(300, -500));
  // The two checks enclose the landing: not yet at 1.15 seconds, done by 1.25.
  Wait(1.15f);
  EXPECT_TRUE(landings.empty());
  Wait(0.1f);
  EXPECT_EQ(landings.size(), 1);
  Wait(1.2f);
  EXPECT_EQ(risen.size(), 2);
  EXPECT_EQ(Counter(), "200");

  // Once the coins fly, it is too late to skip.
  Tap(Vec2(0));
  EXPECT_EQ(closes, 0);
  ExpectAllOver();
  EXPECT_EQ(Counter(), "260");
  EXPECT_EQ(shines, 1);
  EXPECT_EQ(resets, 1);
}

TEST_F(RewardPopupsTest, ASkipClosesTheBoxAtOnceAndItsCoinsStillFly) {
  auto& hits = Record<CoinHitEvent>();
  OpenPopup<BoxClaimPanel>(GrantBox({{ItemType::COIN, 60}, {ItemType::HINT, 2}}), CountClose());
  // At 0.7 seconds the box has not landed yet, so the skip comes well before the coins fly.
  Wait(0.7f);
  Tap(Vec2(0));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Counter(), "200");
  ExpectAllOver();
  EXPECT_EQ(Counter(), "260");
  // The 60 coins arrive as 7 flying ones, so hits do not count coins.
  EXPECT_EQ(hits.size(), 7);
  EXPECT_EQ(resets, 1);
}

TEST_F(RewardPopupsTest, ALateSkipDoesNotResetTheBarAgain) {
  OpenPopup<BoxClaimPanel>(GrantBox({{ItemType::HINT, 2}}), CountClose());
  Wait(2.5f);
  // The bar has been reset by now, so the skip below may close the panel but must not run the
  // action again.
  EXPECT_EQ(resets, 1);
  Tap(Vec2(0));
  EXPECT_EQ(closes, 1);
  ExpectAllOver();
  EXPECT_EQ(resets, 1);
}

TEST_F(RewardPopupsTest, RewardsWithNowhereToFlyShrinkAway) {
  auto& sounds = Record<ScaleItemClaimSoundEvent>();
  const Rewards rewards{{ItemType::COIN, 10}, {ItemType::HINT, 1}, {ItemType::HINT_DISCOUNT, 15}};
  Grant(rewards);
  OpenPopup<BoxClaimPanel>({.rewards = rewards, .boxClaimAnimationType = BoxClaimAnimationType::SCALE}, CountClose());
  ExpectAllOver();
  // Three rewards shrink together with a single sound, and the counter still gains its 10 coins.
  EXPECT_EQ(sounds.size(), 1);
  EXPECT_EQ(Counter(), "210");

  // Here the animation type is left at its default and no target is given; the panel has to close
  // all the same.
  OpenPopup<BoxClaimPanel>({.rewards = {{ItemType::HINT, 1}}}, CountClose());
  ExpectAllOver(2);
}

TEST_F(RewardPopupsTest, TheLevelsCoinsCloseTheirPopupThoughAnotherFlyInTakesOver) {
  Grant({{ItemType::COIN, 10}});
  OpenPopup<LevelEndRewardPopup>({.coinAmount = 10, .shopButtonCoinIconRectTransform = coinIcon}, CountClose());
  Wait(0.6f);
  EXPECT_EQ(TextAt("amountText"), "+10");
  // An empty flight takes over while the level's coins are on their way. The popup must still
  // close exactly once and the counter reach 210.
  flyIns.PlayClaimAnimation({});
  ExpectAllOver();
  EXPECT_EQ(Counter(), "210");
}

TEST_F(RewardPopupsTest, APrewarmedFlowerPanelUsesTheInsetsOfItsOpening) {
  popups.Prewarm<FlowerCollectPanel>();
  LoadMainScene();
  OpenPopup<FlowerCollectPanel>(
      {.flowerName = "Daisy", .OnCloseAction = CountClose(), .bottomInset = 40, .topInset = 100});
  // 30 equals half the difference of the insets, (100 - 40) / 2. They are not known at prewarming,
  // so the layout has to follow them on opening.
  EXPECT_EQ(At("infoHolder").Position().y, 30);
  Wait(0.5f);
  Tap("collectButton");
  ExpectAllOver();
}

}  // namespace
}  // namespace loramel
