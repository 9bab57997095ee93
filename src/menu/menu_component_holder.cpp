/*
 * Puts each page into its slot of the menu and keeps handles to three of them.
 */
#include "menu/menu_component_holder.h"

#include "menu/collection/menu_collection_page.h"
#include "menu/daily/menu_daily_page.h"
#include "menu/explore/menu_explore_page.h"
#include "menu/home/menu_home_page.h"
#include "menu/leaderboard/menu_leaderboard_page.h"
#include "menu/shop/menu_shop_page.h"

namespace loramel {

MenuComponentHolder::MenuComponentHolder(Node& rootNode) : View(rootNode) {
  homeSlot->Add<MenuHomePage>(rootNode);
  shopSlot->Add<MenuShopPage>();
  collectionSlot->Add<MenuCollectionPage>();
  exploreSlot->Add<MenuExplorePage>();
  leaderboardSlot->Add<MenuLeaderboardPage>();

  dailyPage = dailySlot->Add<MenuDailyPage>();
  // The lookup goes by the interface and needs the page in its slot, so it must follow the Add
  // calls above.
  explorePage = exploreSlot->Get<IMenuPage>();
  leaderboardPage = leaderboardSlot->Get<IMenuPage>();
}

}  // namespace loramel
