#include "widgets/tap_to_skip/level_end_tap_to_skip_text.h"

#include "core/services/service_locator.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"

namespace loramel {
namespace {

constexpr float FADE_SECONDS = 0.2f;

}  // namespace

LevelEndTapToSkipText::LevelEndTapToSkipText(Node& node)
    : Component(node), _canvasGroup(node.GetOrAdd<CanvasGroup>()), _restY(node.Position().y) {
  auto& service = Service<LevelEndTapToSkipService>();
  service.TextVisibleChanged.Subscribe(*this, [this](bool visible) { OnTextVisibleChanged(visible); });
  service.TextDropped.Subscribe(*this, [this] {
    _canvasGroup->KillTweens();
    _canvasGroup->SetAlpha(0);
  });
  _canvasGroup->SetAlpha(service.IsTextVisible() ? 1 : 0);
}

// It takes its place as it starts to show, and keeps it while it shows, though the screen below it changes.
void LevelEndTapToSkipText::OnTextVisibleChanged(bool visible) {
  if (visible && _canvasGroup->Alpha() <= 0) TakePlace();
  _canvasGroup->KillTweens();
  _canvasGroup->Fade(visible ? 1 : 0, FADE_SECONDS);
}

void LevelEndTapToSkipText::TakePlace() {
  Node& node = GetNode();
  node.SetY(_restY);
  const std::optional<float> place = Service<LevelEndTapToSkipService>().TextPlace();
  if (place && node.Parent()) node.SetY(_restY + node.Parent()->ToLocal({0, *place}).y - node.LocalPosition().y);
}

}  // namespace loramel
