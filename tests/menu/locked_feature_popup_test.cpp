/*
 * Checks that tapping a page's button in the bottom bar below that page's level opens a popup and
 * leads home instead. The taps go through the real bar, and the visited pages are collected in
 * order.
 */
#include "core/modules/submodule_holder.h"
#include "economy/schedule/level_event_service.h"
#include "engine/text/text.h"
#include "menu/bottom_bar/menu_bottom_navigator_button_controller_submodule.h"
#include "support/popup_fixture.h"

namespace loramel {
namespace {

class LockedFeaturePopupTest : public PopupFixture {};

TEST_F(LockedFeaturePopupTest, TakesThePlaceOfAPageUntilItsLevelAndLeadsHome) {
  RegisterService<LevelEventService>();
  PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, 9);
  Node& bar = Instantiate("Menu/BottomBar", Stage());
  const MenuBottomBarView view(bar);
  std::vector<MenuPageType> visited;
  // Declared after visited, which the click callback refers to, so that the holder is destroyed
  // first.
  SubmoduleHolder holder;
  holder.AddSubmodule<MenuBottomNavigatorButtonControllerSubmodule>(
      MenuBottomNavigatorButtonControllerSubmoduleProperties{
          .view = view,
          .IsLeaderboardFifth = [] { return false; },
          .OnNavigatorButtonClicked = [&](MenuPageType page) { visited.push_back(page); },
          .locksPages = true,
      });
  const auto tap = [this](std::string_view name) {
    Wait(1);
    Tap(name);
    Wait(1);
  };

  tap("collectionButton");
  tap("dailyButton");
  EXPECT_EQ(View(Stage()).NodeAt("LockedFeaturePopup/descriptionText").Get<Text>()->GetPlainText(),
            "The Daily page opens at level 10.");
  tap("closeButton");
  // The bar is not built again after the level changes, so the lock has to be judged at the tap.
  PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, 10);
  tap("dailyButton");
  // The refused tap on the daily button accounts for HOME, and only the tap at level 10 for DAILY.
  EXPECT_EQ(visited, (std::vector{MenuPageType::COLLECTION, MenuPageType::HOME, MenuPageType::DAILY}));
}

}  // namespace
}  // namespace loramel
