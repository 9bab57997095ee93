#include "menu/menu_component_holder.h"

#include "menu/home/menu_home_page.h"
#include "menu/shop/menu_shop_page.h"

namespace loramel {

MenuComponentHolder::MenuComponentHolder(Node& rootNode) : View(rootNode) {
  homeSlot->Add<MenuHomePage>(rootNode);
  shopSlot->Add<MenuShopPage>();

  dailyPage = dailySlot->Get<IMenuDailyPage>();
  explorePage = exploreSlot->Get<IMenuPage>();
  leaderboardPage = leaderboardSlot->Get<IMenuPage>();
}

}  // namespace loramel
