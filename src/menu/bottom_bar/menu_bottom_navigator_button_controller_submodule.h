#pragma once

#include <array>

#include "core/modules/submodule.h"
#include "engine/templates/view.h"
#include "events/competitive/contest/buttons/weekly_contest_nav_bottom_button.h"
#include "menu/pager/menu_page.h"
#include "widgets/buttons/devad_nav_bar_button.h"
#include "widgets/effects/badge_shine_controller.h"

namespace loramel {

struct MenuBottomBarView : View {
  using View::View;
  Handle<DevadNavBarButton> bottomShopButton = Attach<DevadNavBarButton>("bottomShopButton");
  Handle<DevadNavBarButton> collectionButton = Attach<DevadNavBarButton>("collectionButton");
  Handle<DevadNavBarButton> homeButton = Attach<DevadNavBarButton>("homeButton");
  Handle<DevadNavBarButton> dailyButton = Attach<DevadNavBarButton>("dailyButton");
  Handle<DevadNavBarButton> exploreButton = Attach<DevadNavBarButton>("exploreButton");
  Handle<DevadNavBarButton> leaderboardButton = Attach<DevadNavBarButton>("leaderboardButton");
  // The leaderboard page gives it its actions.
  Handle<WeeklyContestNavBottomButton> weeklyContestNavBottomButton =
      Attach<WeeklyContestNavBottomButton>("leaderboardButton");
  Handle<Node> selectionMarker = Bind("selectionMarker");
  Handle<BadgeShineController> shopBadgeShine = Attach<ShopBadgeShineController>("bottomShopButton/exclamationMark");
  Handle<BadgeShineController> dailyBadgeShine = Attach<DailyBadgeShineController>("dailyButton/exclamationMark");
};

struct MenuBottomNavigatorButtonControllerSubmoduleProperties {
  const MenuBottomBarView& view;
  std::function<bool()> IsLeaderboardFifth;
  std::function<void(MenuPageType)> OnNavigatorButtonClicked;
  // Whether a page whose level the player has not reached is refused. The game lets everybody look at every page.
  bool locksPages = false;
};

// The five buttons along the bottom, one for each page. Their looks blend with the pager's position, and their badges
// tell of free coins in the shop, a new flower in the collection and a new daily puzzle.
class MenuBottomNavigatorButtonControllerSubmodule final : public Submodule {
 public:
  explicit MenuBottomNavigatorButtonControllerSubmodule(
      MenuBottomNavigatorButtonControllerSubmoduleProperties properties);

  void OnMenuStart(bool levelEnd);
  void SetCurrentlySelected(MenuPageType page);
  // `slot` is the pager's position: 2.5 is halfway from home to the daily page.
  void OnPageMove(float slot);
  void SetBottomNavigatorButtonStatus(bool status);
  // Chooses between the explore button and the leaderboard's again.
  void LevelEndFifthButtonTypeStatus();
  void OnCollectionButtonIndicatorOpened() { SetBadge(MenuPageType::COLLECTION, true); }

 private:
  void OnReset() override;

  void ButtonClicked(MenuPageType page);
  bool RefuseLockedPage(MenuPageType page);
  // Moves each button's look the share `smoothing` of the way towards what the slot calls for.
  void Blend(float slot, float smoothing);

  void RefreshBadgesOnNewDay();
  void OfferFreeCoinBadge();
  void SetBadge(MenuPageType page, bool shown);

  MenuBottomNavigatorButtonControllerSubmoduleProperties _properties;
  std::array<Handle<DevadNavBarButton>, MENU_PAGE_COUNT> _navBarButtons;
  MenuPageType _currentlySelected = MenuPageType::HOME;
  int _lastSavedDay = 0;
  // The free coins are pointed out once a day.
  bool _isShopBadgeShown = false;
  Tween _dayWatch;
};

}  // namespace loramel
