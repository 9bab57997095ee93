/*
 * Checks how granted rewards and spending change the stored balances and the discount window. The
 * fixture registers both services before a test fires currency events, and the results are read
 * back from the inventory, the prefs or the recorded change events.
 */
#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "economy/inventory/consumable_discount_service.h"
#include "economy/inventory/inventory_service.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using enum ItemType;

class InventoryTest : public CoreFixture {
 protected:
  static void Grant(Rewards rewards) {
    Fire(CurrencyIncreaseEvent{{std::move(rewards), CurrencyIncreaseReason::SHOP_FREE_ITEM}});
  }

  // The hint discount's end and its minutes that no level has started counting down.
  static std::string Discount() {
    const DateTime end = DateTimeExtensions::GetStored(PlayerPrefKeys::HINT_DISCOUNT, DateTimeSaveFormat::ISO);
    return fmt::format("{} {}", end.ToString("HH:mm"),
                       PlayerPrefsManager::GetInt(PlayerPrefKeys::HINT_DISCOUNT_GIFT_TRACKER));
  }

  ConsumableDiscountService& discounts = RegisterService<ConsumableDiscountService>();
  InventoryService& inventory = RegisterService<InventoryService>();
};

TEST_F(InventoryTest, ReportsEachChangeOfABalanceAndNothingElse) {
  const auto& changes = Record<CurrencyChangedEvent>();
  // Coins and hints raise a change event, the other four items none. The last number of a change
  // is the new balance, 3 - 2 = 1 for the spent hints.
  Grant({{COIN, 50}, {HINT_DISCOUNT, 30}, {NO_AD, 1}, {DAILY_FLOWER, 4}, {LEGENDARY_FLOWER, 1}, {HINT, 3}});
  Fire(CurrencyDecreaseEvent{HINT, 2, CurrencyDecreaseReason::HINT});

  std::vector<std::tuple<ItemType, int, std::string, int>> seen;
  for (const auto& [item, difference, reason, amount] : changes) seen.emplace_back(item, difference, reason, amount);
  EXPECT_EQ(seen,
            (decltype(seen){{COIN, 50, "SHOP_FREE_ITEM", 50}, {HINT, 3, "SHOP_FREE_ITEM", 3}, {HINT, -2, "HINT", 1}}));
}

TEST_F(InventoryTest, RefusesAnUnopenedGiftBox) {
  // Rewards are granted in list order, so the coins before the box are kept and the hint after it
  // is not given.
  EXPECT_THROW(Grant({{COIN, 5}, {GIFT_BOX, 1}, {HINT, 1}}), Error);
  EXPECT_EQ(inventory.GetCurrencyCount(COIN), 5);
  EXPECT_EQ(inventory.GetCurrencyCount(HINT), 0);
}

TEST_F(InventoryTest, ADiscountLengthensARunningWindowAndReplacesAnEndedOne) {
  const auto grantAt = [this](int hour, int minute) {
    SetNow(DateTime(2027, 3, 1, hour, minute));
    Grant({{HINT_DISCOUNT, 30}});
    return Discount();
  };
  EXPECT_EQ(grantAt(10, 0), "10:30 30");
  EXPECT_EQ(grantAt(10, 10), "11:00 60");
  EXPECT_EQ(grantAt(11, 5), "11:35 30");

  // Zero means that a level has started counting the minutes down. The window still grows, from
  // 11:35 to 12:05, but the tracker stays 0.
  PlayerPrefsManager::SetInt(PlayerPrefKeys::HINT_DISCOUNT_GIFT_TRACKER, 0);
  EXPECT_EQ(grantAt(11, 10), "12:05 0");

  // A stored end that cannot be read counts as no window, so the 30 minutes run from 11:20.
  PlayerPrefsManager::SetString(PlayerPrefKeys::HINT_DISCOUNT, "soon");
  EXPECT_EQ(grantAt(11, 20), "11:50 30");
}

}  // namespace
}  // namespace loramel
