#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"
#include "popups/notifications/notification_permission_request.h"
#include "widgets/buttons/devad_toggle_button.h"
#include "widgets/coins/coin_paying_popup.h"

namespace loramel {

using NotificationPopupProperties = CoinPayingPopupProperties;

struct NotificationPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadToggleButton> sliderButton = Attach<DevadToggleButton>("sliderButton");
  Handle<DevadButton> goToSettingsButton = Bind("goToSettingsButton");
  Handle<Node> showcase = Bind("showcase");
  Handle<Node> coinRectTransform = Bind("reward/icon");
  Handle<Text> rewardAmountText = Bind("reward/amount");
  Handle<Text> openNotificationText = Bind("openNotificationText");
  Handle<Text> rewardInfoText = Bind("rewardInfoText");
};

// Offers coins for switching notifications on, and closes once they have flown in. Where remote configuration gives no
// coins, it only asks, and neither shows nor pays a reward.
class NotificationPopup final : public CoinPayingPopup<NotificationPopupView, NotificationPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "NotificationPopup"};
  using CoinPayingPopup::CoinPayingPopup;

  // While notifications cannot reach the player and the coins have never been paid.
  static bool IsAvailable();

 private:
  void Initialize() override;
  void Open() override;

  void SetPopupUIProperties();
  void OpenNotificationButtonClicked();
  void SwitchOn();
  void PlayClaimAnimation();
  bool HasReward() const { return _rewardAmount > 0; }

  int _rewardAmount = 0;
  NotificationPermissionRequest _permissionRequest;
};

}  // namespace loramel
