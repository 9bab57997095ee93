#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"

#include "core/services/game_loop.h"
#include "core/services/service_locator.h"
#include "engine/base/time.h"
#include "engine/input/input.h"

namespace loramel {

LevelEndTapToSkipService::LevelEndTapToSkipService() {
  Service<GameLoop>().Subscribe(*this, [this](float) {
    // While time stands still an ad covers the game, and the press is meant for that.
    if (!_onTap.empty() && Time::Scale() > 0 && Input::GetPointer().phase == PointerPhase::BEGAN) OnTap();
  });
}

void LevelEndTapToSkipService::BeginCycle() {
  _consumed = false;
  _dismissed = false;
  _textRooms.clear();
  Disarm();
}

void LevelEndTapToSkipService::Arm(const Owner& owner, Action onTap) {
  _onTap.emplace_back(owner.WhileAlive(std::move(onTap)));
  UpdateTextVisible();
}

void LevelEndTapToSkipService::Disarm() {
  _onTap.clear();
  UpdateTextVisible();
}

void LevelEndTapToSkipService::DismissText(bool instant) {
  _dismissed = true;
  UpdateTextVisible();
  if (instant) TextDropped.Fire();
}

void LevelEndTapToSkipService::OnTap() {
  // Skipping one animation often starts the next, which arms the service for another tap.
  const std::vector<Action> armed = std::exchange(_onTap, {});
  _consumed = true;
  UpdateTextVisible();
  for (const Action& skip : armed) skip();
}

void LevelEndTapToSkipService::UpdateTextVisible() {
  const bool visible = !_onTap.empty() && !_consumed && !_dismissed;
  if (std::exchange(_textVisible, visible) != visible) TextVisibleChanged.Fire(visible);
}

}  // namespace loramel
