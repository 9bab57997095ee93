#include "widgets/buttons/video_button_look.h"

#include "core/services/event_bus.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "platform/ads/mediation_manager.h"

namespace loramel {
namespace {

constexpr Color READY_EDGE = Color::FromRgb(0x27701F);
constexpr Color WAITING_EDGE = Color::FromRgb(0x5B6172);

}  // namespace

VideoButtonLook::VideoButtonLook(Node& node) : Component(node), _button(View(node).Bind("")) {
  Subscribe<RewardedVideoLoadedEvent>(*this, &VideoButtonLook::Refresh);
  Refresh();
}

void VideoButtonLook::Refresh() {
  const bool isReady = Service<MediationManager>().IsRewardedVideoReady();
  _button->bgImage->SetSprite(isReady ? "ui/plate_green" : "ui/plate_grey");
  _button->iconImage->SetGreyScale(!isReady);
  _button->text->SetEdgeColor(isReady ? READY_EDGE : WAITING_EDGE);
}

}  // namespace loramel
