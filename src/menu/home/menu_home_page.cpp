#include "menu/home/menu_home_page.h"

#include "core/services/event_bus.h"
#include "economy/sections/background_service.h"
#include "engine/input/button.h"
#include "menu/home/scenery_fit.h"
#include "payloads/economy.h"

namespace loramel {

void MenuHomePage::OnInitialize() {
  _view.backgroundImage->SetSprite(Service<BackgroundService>().GetCurrentBgSprite());
  Subscribe<ChangeBackgroundEvent>(
      *this, [this](const ChangeBackgroundEvent& event) { _view.backgroundImage->SetSprite(event.currentBgSprite); });
  _view.backgroundImage->GetNode().Add<SceneryFit>();
}

void MenuHomePage::SetPagesButtonsStatus(bool status) {
  for (Node* part : {&GetNode(), _view.flowerHolder.Get()}) {
    for (Button* button : part->GetInSubtree<Button>()) button->SetInteractable(status);
  }
}

}  // namespace loramel
