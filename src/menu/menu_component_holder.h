#pragma once

#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "menu/pager/menu_page.h"

namespace loramel {

// The large parts of the menu's template: its pages, the flower and the bottom bar.
struct MenuComponentHolder : View {
  explicit MenuComponentHolder(Node& rootNode);

  bool IsLeaderboardFifth() const { return leaderboardPage && leaderboardPage->IsOnOffer(); }

  Handle<Node> pageHolder = Bind("pageHolder");
  // The pages. The flower stands apart, so that it can come in before them after a level.
  Handle<CanvasGroup> mainCanvasGroup = Bind("main");
  Handle<CanvasGroup> flowerHolderCanvasGroup = Bind("flowerHolder");
  Handle<Node> bottomButtonHolder = Bind("bottomButtonHolder");
  Handle<Node> ribbonHolder = Bind("ribbonHolder");

  Handle<Node> shopSlot = Bind("shopPage");
  Handle<Node> collectionSlot = Bind("collectionPage");
  Handle<Node> homeSlot = Bind("homePage");
  Handle<Node> dailySlot = Bind("dailyPage");
  Handle<Node> exploreSlot = Bind("explorePage");
  Handle<Node> leaderboardSlot = Bind("leaderboardPage");

  Handle<IMenuDailyPage> dailyPage;
  Handle<IMenuPage> explorePage;
  Handle<IMenuPage> leaderboardPage;
};

}  // namespace loramel
