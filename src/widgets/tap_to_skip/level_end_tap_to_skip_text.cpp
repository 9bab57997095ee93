#include "widgets/tap_to_skip/level_end_tap_to_skip_text.h"

#include "core/services/service_locator.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"

namespace loramel {
namespace {

constexpr float FADE_SECONDS = 0.2f;

}  // namespace

LevelEndTapToSkipText::LevelEndTapToSkipText(Node& node) : Component(node), _canvasGroup(node.GetOrAdd<CanvasGroup>()) {
  auto& service = Service<LevelEndTapToSkipService>();
  service.TextVisibleChanged.Subscribe(*this, [this](bool visible) { OnTextVisibleChanged(visible); });
  _canvasGroup->SetAlpha(service.IsTextVisible() ? 1 : 0);
}

void LevelEndTapToSkipText::OnTextVisibleChanged(bool visible) {
  _canvasGroup->KillTweens();
  _canvasGroup->Fade(visible ? 1 : 0, FADE_SECONDS);
}

}  // namespace loramel
