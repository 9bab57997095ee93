#include "menu/home/menu_home_page.h"

#include "core/services/event_bus.h"
#include "economy/sections/background_service.h"
#include "engine/input/button.h"
#include "engine/scene/scene.h"
#include "payloads/economy.h"

namespace loramel {

void MenuHomePage::OnInitialize() {
  _view.backgroundImage->SetSprite(Service<BackgroundService>().GetCurrentBgSprite());
  Subscribe<ChangeBackgroundEvent>(
      *this, [this](const ChangeBackgroundEvent& event) { _view.backgroundImage->SetSprite(event.currentBgSprite); });
  Scene::Get().onResized.Subscribe(*this, [this] { FitScenery(); });
  FitScenery();
}

void MenuHomePage::SetPagesButtonsStatus(bool status) {
  for (Node* part : {&GetNode(), _view.flowerHolder.Get()}) {
    for (Button* button : part->GetInSubtree<Button>()) button->SetInteractable(status);
  }
}

// The scenery's pivot is where the lawn begins. Growing about it keeps the pot on the grass in any window.
void MenuHomePage::FitScenery() {
  Node& scenery = _view.backgroundImage->GetNode();
  const Vec2 half = Scene::Get().WindowSize() * 0.5f;
  const Rect picture = scenery.LocalRect();
  const float ground = scenery.Position().y;
  scenery.SetScale(
      std::max({1.0f, half.x / picture.max.x, (half.y - ground) / picture.max.y, (-half.y - ground) / picture.min.y}));
}

}  // namespace loramel
