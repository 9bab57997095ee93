#pragma once

#include "engine/input/scroll_view.h"
#include "engine/templates/view.h"
#include "menu/gallery/bundle_gate.h"
#include "menu/gallery/jump_buttons.h"
#include "menu/pager/menu_page.h"

namespace loramel {

class ExploreItem;

// The journey: a card for each section, from the first at the bottom to the last at the top. Coming to the page
// scrolls to the player's own.
class MenuExplorePage final : public IMenuPage {
 public:
  explicit MenuExplorePage(Node& node) : IMenuPage(node), _view(node), _bundleGate(*_view.scrollView) {}

  void OnPageSelected() override;
  void OnMenuStart(bool levelEnd, GameMode gameMode) override;
  void OnReset() override { _bundleGate.Close(); }
  void DeactivatePage() override { _bundleGate.Close(); }
  void SetPagesButtonsStatus(bool status) override { _view.content->SetInteractable(status); }

 private:
  struct MenuExplorePageView : View {
    using View::View;
    Handle<CanvasGroup> content = Bind("content");
    Handle<ScrollView> scrollView = Bind("scrollView");
  };

  void OnInitialize() override;
  void BuildCards(int count);
  float GetPlayerOffset() const;

  MenuExplorePageView _view;
  BundleGate _bundleGate;
  Handle<JumpButtons> _jumpButtons;
  // By section index.
  std::vector<Handle<ExploreItem>> _exploreItems;
};

}  // namespace loramel
