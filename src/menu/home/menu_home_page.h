#pragma once

#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "menu/pager/menu_page.h"

namespace loramel {

// The frame of the menu's main screen. It keeps the scenery, which stays behind every screen of the game, and switches
// the home screen's buttons together. What they do is the business of the submodules.
class MenuHomePage final : public IMenuPage {
 public:
  MenuHomePage(Node& node, Node& menuRoot) : IMenuPage(node), _view(menuRoot) {}

  void SetPagesButtonsStatus(bool status) override;

 private:
  struct MenuHomePageView : View {
    using View::View;
    Handle<Image> backgroundImage = Bind("scenery");
    Handle<Node> flowerHolder = Bind("flowerHolder");
  };

  void OnInitialize() override;

  MenuHomePageView _view;
};

}  // namespace loramel
