#pragma once

#include <vector>

namespace loramel {

enum class IAPProduct { COIN1, COIN2, COIN3, COIN4, FREE_COIN, NOAD };

// A remote amount above this is a mistake.
constexpr int MAX_SHOP_COINS = 1'000'000;

struct ShopEntry {
  IAPProduct product = IAPProduct::COIN1;
  int currencyAmount = 0;
  bool isPopular = false;
  bool isSpecial = false;
};

// The remote shop table. It is read once in a run, so that an offer does not change under the player's finger.
class ShopItemsRemoteConfigParameters {
 public:
  ShopItemsRemoteConfigParameters();

  // In the table's order, with the first entry of each product. Products that this version does not know are left out.
  static const std::vector<ShopEntry>& GetEntries();

 private:
  std::vector<ShopEntry> _entries;
};

}  // namespace loramel
