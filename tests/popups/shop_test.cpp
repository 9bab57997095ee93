/*
 * Sells coins, ad removal and free coins through the shop and its popups, and checks the rows
 * offered and the balance afterwards. The remote table decides which rows appear and in what
 * order, and the player's level, earlier claims and purchases hide some of them. Purchases pass
 * through the host's confirmation card, and free coins through a video. The table must be set
 * before the shop opens, and the day's limits are tested by moving the clock.
 */
#include "popups/shop/no_ads_popup.h"
#include "popups/shop/shop_coin_item.h"
#include "popups/shop/shop_free_coin_item.h"
#include "popups/shop/shop_free_coin_popup.h"
#include "popups/shop/shop_free_coin_popup_remote_config_parameters.h"
#include "popups/shop/shop_panel.h"
#include "support/reward_fixture.h"

namespace loramel {
namespace {

using Texts = std::vector<std::string>;

class ShopTest : public RewardFixture {
 protected:
  ShopTest() {
    Json table;
    // The order matters, as the rows follow it: COIN2 comes before COIN1 on purpose. GEMS yields
    // no row. Both ribbon flags are set on each product, so that the tests can see which one wins.
    for (const auto& [product, coins] :
         {std::pair{"COIN2", 1200}, {"NOAD", 0}, {"GEMS", 5}, {"FREE_COIN", 25}, {"COIN1", 100}}) {
      table[product] = {
          {"product_name", product}, {"product_currency_amount", coins}, {"is_popular", 1}, {"is_special", 1}};
    }
    SetRemote(RC::shop_item_parameter, table.dump());
  }

  void OpenShop() {
    OpenPopup<ShopPanel>();
    Wait(0.1f);
  }
  Texts Rows() const {
    Texts titles;
    for (const Node* row : At("rows").Children()) {
      // Rows that are hidden stay in the tree, so they have to be left out here.
      if (row->IsActiveSelf()) titles.push_back(row->Find("title")->Get<Text>()->GetText());
    }
    return titles;
  }
};

TEST_F(ShopTest, RowsFollowTheTableWithNoAdsOnTopAndOffersHeldBackFromNewPlayers) {
  OpenShop();
  EXPECT_EQ(Rows(), (Texts{"No Ads", "1,200", "25", "100"}));
  EXPECT_TRUE(IsShown("popularRibbon"));
  // With both flags set, the popular ribbon is the one shown.
  EXPECT_FALSE(IsShown("specialRibbon"));

  Prefs::SetInt(PLAYER_LEVEL, 2);
  OpenShop();
  // At level 2 the ad removal and free coin rows are gone, and the coin packs keep their order.
  EXPECT_EQ(Rows(), (Texts{"1,200", "100"}));
}

TEST_F(ShopTest, APackOfAThousandCoinsOrMoreShowsAHeapOfThem) {
  Json table;
  // One coin either side of the limit: 999 shows a single coin, 1,000 the heap.
  for (const auto& [product, coins] : {std::pair{"COIN1", 999}, {"COIN2", 1000}}) {
    table[product] = {
        {"product_name", product}, {"product_currency_amount", coins}, {"is_popular", 0}, {"is_special", 0}};
  }
  SetRemote(RC::shop_item_parameter, table.dump());
  OpenShop();
  std::map<std::string, std::string> pictures;
  for (const Node* row : At("rows").Children()) {
    // Rows of other kinds carry no pack picture to compare, so they are passed over.
    if (row->Get<ShopCoinItem>())
      pictures[row->Find("title")->Get<Text>()->GetText()] = row->Find("picture")->Get<Image>()->GetSprite()->name;
  }
  EXPECT_EQ(pictures, (std::map<std::string, std::string>{{"999", "icons/coin"}, {"1,000", "icons/coin_pile_3"}}));
}

TEST_F(ShopTest, APackIsPaidOnlyWhenTheStoreConfirms) {
  OpenShop();
  host.links.shop.Set(State::FAILING);
  Tap("ShopCoinItem/buyButton");
  Wait(1);
  EXPECT_EQ(Prefs::GetInt(COIN), 200);

  host.links.shop.Set(State::WORKING);
  Tap("ShopCoinItem/buyButton");
  TapOnCard("confirmPurchaseButton");
  Wait(2);
  // The first coin row is COIN2, so 200 + 1,200 = 1,400, in the shop's own counter and in the one
  // behind it.
  EXPECT_EQ(TextAt("coinCounter/label"), "1,400");
  EXPECT_EQ(Counter(), "1,400");
}

TEST_F(ShopTest, TheFreeCoinsArePaidOnceADay) {
  OpenShop();
  Tap("ShopFreeCoinItem/buyButton");
  FinishVideo();
  // Tapped again right after the video, before the row is checked: no second video may open, and
  // the balance stays at 200 + 25.
  Tap("ShopFreeCoinItem/buyButton");
  Wait(2);
  EXPECT_EQ(FindOnCard("RewardedCard"), nullptr);
  EXPECT_EQ(Prefs::GetInt(COIN), 225);
  EXPECT_FALSE(IsShown("ShopFreeCoinItem"));

  clock.Advance(std::chrono::hours(24));
  OpenShop();
  EXPECT_TRUE(IsShown("ShopFreeCoinItem"));
}

TEST_F(ShopTest, NoAdsTakesAwayTheBannerTheRowAndThePopup) {
  Service<MediationManager>().ShowBanner(true);
  OpenShop();
  OpenPopup<NoAdsPopup>();
  Wait(0.5f);
  // The banner has to be up first, or its absence after the purchase would prove nothing.
  // Afterwards a missing card and an inactive one both count as gone.
  ASSERT_TRUE(FindOnCard("BannerCard") && FindOnCard("BannerCard")->IsActiveSelf());
  Tap("purchaseButton");
  TapOnCard("confirmPurchaseButton");
  EXPECT_TRUE(Prefs::GetBool(NO_AD));
  EXPECT_FALSE(FindOnCard("BannerCard") && FindOnCard("BannerCard")->IsActiveSelf());
  EXPECT_FALSE(IsShown("ShopNoAdItem"));
  EXPECT_FALSE(popups.IsPopupOpened<NoAdsPopup>());
}

TEST_F(ShopTest, TheFreeCoinPopupIsOfferedToThePoorUntilTheDaysClaimsAreUsed) {
  const auto isOffered = ShopFreeCoinPopupRemoteConfigParameters::IsShopFreeCoinPopupAvailable;
  SetRemote(RC::shop_free_popup_parameters,
            R"({"isActive": 1, "coin_threshold": 200, "daily_show_count": 1, "reward_amount": 30})");
  // A balance of 200 equals the threshold and is not below it, so nothing is offered yet.
  EXPECT_FALSE(isOffered());
  Prefs::SetInt(COIN, 10);
  EXPECT_TRUE(isOffered());

  OpenPopup<ShopFreeCoinPopup>({.shopButton = shopButton, .shopButtonCoinTarget = coinIcon});
  Wait(0.5f);
  Tap("confirmButton");
  FinishVideo();
  Wait(2);
  EXPECT_EQ(Counter(), "40");
  EXPECT_FALSE(popups.IsAnyPopupOpened());
  // At 40 coins the player is still under the threshold, so it is the day's single claim that ends
  // the offer; a day later it returns.
  EXPECT_FALSE(isOffered());

  clock.Advance(std::chrono::hours(24));
  EXPECT_TRUE(isOffered());
  // A video for no coins is no offer.
  SetRemote(RC::shop_free_popup_parameters,
            R"({"isActive": 1, "coin_threshold": 200, "daily_show_count": 1, "reward_amount": 0})");
  EXPECT_FALSE(isOffered());
}

}  // namespace
}  // namespace loramel
