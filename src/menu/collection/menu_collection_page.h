/*
 * Declares a menu page with two sets of shelves, each with its own tab button, and a reward track
 * kept by handle. The pager drives it through the public overrides, while opening a tab and
 * refreshing the buttons stay internal.
 */
#pragma once

#include "menu/collection/collection_shelves.h"
#include "menu/pager/menu_page.h"

namespace loramel {

class CollectionRewardTrack;

// Every flower that the game can award, the sections' in one tab and the daily puzzle's in the other, under the track
// that rewards collecting them.
class MenuCollectionPage final : public IMenuPage {
 public:
  explicit MenuCollectionPage(Node& node) : IMenuPage(node), _view(node) {}

  void OnPageSelected() override;
  void OnPageDraggedNear() override;
  void OnPageHidden() override;
  void OnMenuStart(bool levelEnd, GameMode gameMode) override;
  void OnReset() override;
  // The whole content group is switched at once, so the tab buttons are not set one by one.
  void SetPagesButtonsStatus(bool status) override { _view.content->SetInteractable(status); }

 private:
  struct MenuCollectionPageView : View {
    using View::View;
    Handle<CanvasGroup> content = Bind("content");
    Handle<DevadButton> flowerTabButton = Bind("flowerTabButton");
    Handle<DevadButton> dailyTabButton = Bind("dailyTabButton");
    Handle<Node> flowerButtonIndicator = Bind("flowerTabButton/indicator");
    Handle<Node> dailyButtonIndicator = Bind("dailyTabButton/indicator");
    // Both tabs are the same component, and the type passed here is what tells them apart.
    Handle<CollectionShelves> flowerTab = Attach<CollectionShelves>("flowerTab", CollectionPageType::NORMAL);
    Handle<CollectionShelves> dailyTab = Attach<CollectionShelves>("dailyTab", CollectionPageType::DAILY);
  };

  void OnInitialize() override;
  void OnDailyFlowerButtonClick();
  void OpenTab(CollectionPageType type);
  void RefreshTabButtons();

  MenuCollectionPageView _view;
  Handle<CollectionRewardTrack> _track;
  // The type that flowerTab is attached with, so a new page starts from that tab.
  CollectionPageType _collectionCurrentPageType = CollectionPageType::NORMAL;
};

}  // namespace loramel
