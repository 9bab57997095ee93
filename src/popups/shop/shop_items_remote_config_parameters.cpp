/*
 * Turns the remote shop table into typed entries, which are parsed in the constructor and then
 * handed out by reference.
 */
#include "popups/shop/shop_items_remote_config_parameters.h"

#include "core/remote/remote_config_manager.h"

namespace loramel {
namespace {

// In the order of `IAPProduct`.
constexpr std::string_view PRODUCT_NAMES[] = {"COIN1", "COIN2", "COIN3", "COIN4", "FREE_COIN", "NOAD"};

std::vector<ShopEntry> ParseEntries(const JsonObject& table) {
  std::vector<ShopEntry> entries;
  for (const JsonObjectPtr& entry : table.DictValue()) {
    const auto* name = std::ranges::find(PRODUCT_NAMES, entry->String("product_name"));
    if (name == std::end(PRODUCT_NAMES)) continue;
    // The position in the names is the enum's value: "FREE_COIN" is found at index 4, which is
    // IAPProduct::FREE_COIN. A new product must therefore take the same place in both lists.
    const auto product = static_cast<IAPProduct>(name - PRODUCT_NAMES);
    // A repeated product is dropped, so the shop gets no two rows for it.
    if (std::ranges::count(entries, product, &ShopEntry::product) > 0) continue;
    entries.push_back({.product = product,
                       .currencyAmount = entry->Int("product_currency_amount", 0, MAX_SHOP_COINS),
                       .isPopular = entry->Flag("is_popular"),
                       .isSpecial = entry->Flag("is_special")});
  }
  return entries;
}

}  // namespace

ShopItemsRemoteConfigParameters::ShopItemsRemoteConfigParameters()
    : _entries(ParseRemote(RC::shop_item_parameter, ParseEntries)) {}

const std::vector<ShopEntry>& ShopItemsRemoteConfigParameters::GetEntries() {
  return LazyService<ShopItemsRemoteConfigParameters>()._entries;
}

}  // namespace loramel
