/*
 * Shows through a button's colours whether a rewarded video is ready, asking afresh at
 * construction and at every load event.
 */
#include "widgets/buttons/video_button_look.h"

#include "core/services/event_bus.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "platform/ads/mediation_manager.h"
#include "widgets/buttons/plate_color.h"

namespace loramel {

VideoButtonLook::VideoButtonLook(Node& node) : Component(node), _button(View(node).Bind("")) {
  Subscribe<RewardedVideoLoadedEvent>(*this, &VideoButtonLook::Refresh);
  // The event only announces later loads, so a video that is already ready has to be picked up
  // here.
  Refresh();
}

void VideoButtonLook::Refresh() {
  const bool isReady = Service<MediationManager>().IsRewardedVideoReady();
  SetPlateColor(*_button, isReady ? PlateColor::GREEN : PlateColor::GREY);
  _button->iconImage->SetGreyScale(!isReady);
}

}  // namespace loramel
