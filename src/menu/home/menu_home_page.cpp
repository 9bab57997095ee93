/*
 * Puts the current scenery on the background, follows later changes by event, and finds the
 * buttons to switch by searching the tree at each call.
 */
#include "menu/home/menu_home_page.h"

#include "core/services/event_bus.h"
#include "economy/sections/background_service.h"
#include "engine/input/button.h"
#include "menu/home/scenery_fit.h"
#include "payloads/economy.h"

namespace loramel {

void MenuHomePage::OnInitialize() {
  auto& scenery = _view.backgroundImage->GetNode().Add<SceneryFit>();
  const BackgroundService& background = Service<BackgroundService>();
  scenery.Show(background.GetCurrentScenery());
  // The handle is checked because the subscription belongs to the page, not to the scenery.
  Subscribe<ChangeBackgroundEvent>(*this, [fit = Handle<SceneryFit>(scenery)](const ChangeBackgroundEvent& event) {
    if (fit) fit->Show(event.scenery);
  });
}

void MenuHomePage::SetPagesButtonsStatus(bool status) {
  // The flower holder is bound from the menu root, so a search under the page's own node need not
  // reach it.
  for (Node* part : {&GetNode(), _view.flowerHolder.Get()}) {
    for (Button* button : part->GetInSubtree<Button>()) button->SetInteractable(status);
  }
}

}  // namespace loramel
