/*
 * Offers coins for turning notifications on. Two things must agree for that, the system's
 * permission and the game's own preference, and the wording follows from both. The button and the
 * slider share one handler, which obtains the permission if needed and then leads to SwitchOn,
 * where the preference is set and any reward paid.
 */
#include "popups/notifications/notification_popup.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/event_bus.h"
#include "payloads/economy.h"
#include "platform/notification_manager.h"
#include "widgets/coins/coin_claim_animation_service.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

constexpr float COIN_FLIGHT_SECONDS = 1;

// One state of the popup: what it says and what its button offers.
struct Wording {
  std::string_view infoKey;
  std::string_view buttonKey;
};

constexpr Wording SWITCHED_ON{"notificationPopupNotificationCongratzInfoText", "okText"};
constexpr Wording SWITCHED_OFF{"notificationPopupNotificationLocalInfoText", "notificationOpenNotificationText"};
constexpr Wording REFUSED{"notificationPopupNotificationInfoText", "notificationPopupGoSettingsText"};

bool IsPermitted() { return Service<NotificationManager>().IsNotificationPermissionEnable(); }
bool AreNotificationsOn() { return IsPermitted() && PlayerPrefsManager::GetBool(NOTIFICATION); }

}  // namespace

// Notifications that are already on, or a reward already claimed, each rule the offer out.
bool NotificationPopup::IsAvailable() {
  return !AreNotificationsOn() && !PlayerPrefsManager::GetBool(NOTIFICATION_REWARD_CLAIMED);
}

void NotificationPopup::Initialize() {
  _view.goToSettingsButton->AddListener(*this, &NotificationPopup::OpenNotificationButtonClicked);
}

void NotificationPopup::Open() {
  _rewardAmount = Remote(RC::notification_popup_parameter)->Int("coin_amount", 0, std::numeric_limits<int>::max());
  // "Get 0 coins" would be no offer at all.
  _view.showcase->SetActive(HasReward());
  if (HasReward()) {
    _view.rewardInfoText->SetText(LocalizeCount("notificationPopupRewardInfoText", _rewardAmount));
    _view.rewardAmountText->SetText(fmt::format("x{}", _rewardAmount));
  }
  _view.sliderButton->Initialize(AreNotificationsOn(), [this] { OpenNotificationButtonClicked(); });
  SetPopupUIProperties();
  RaiseShopButton();
}

void NotificationPopup::SetPopupUIProperties() {
  // Checked from best to worst: on, then permitted but switched off in the game, then not
  // permitted by the system.
  const Wording& wording = AreNotificationsOn() ? SWITCHED_ON : IsPermitted() ? SWITCHED_OFF : REFUSED;
  _view.openNotificationText->SetKey(wording.infoKey);
  _view.goToSettingsButton->text->SetKey(wording.buttonKey);
}

void NotificationPopup::OpenNotificationButtonClicked() {
  // Once notifications are on, the same button merely closes.
  if (AreNotificationsOn()) return ClosePopup();
  // The permission may come at once or only after a trip to the system's settings, and the popup
  // can have closed by then.
  _permissionRequest.WhenGranted(Phase().WhileAlive([this] { SwitchOn(); }));
}

// With no reward the popup stays, saying that notifications are on, until the player closes it; the reward is still
// to be claimed, should a later offer give one.
void NotificationPopup::SwitchOn() {
  // Must come before the wording is refreshed, which reads this preference again.
  PlayerPrefsManager::SetBool(NOTIFICATION, true);
  _view.sliderButton->ToggleWithAnimation(true);
  SetPopupUIProperties();
  if (!HasReward()) return;
  // Input stays locked while the coins fly; the end of the flight closes the popup.
  SetInteractable(false);
  // From here on IsAvailable answers false, even if the player later switches notifications off.
  PlayerPrefsManager::SetBool(NOTIFICATION_REWARD_CLAIMED, true);
  Fire(CurrencyIncreaseEvent{{{{ItemType::COIN, _rewardAmount}}, CurrencyIncreaseReason::NOTIFICATION_POPUP}});
  PlayClaimAnimation();
}

void NotificationPopup::PlayClaimAnimation() {
  CoinClaimProperties flyIn =
      CoinsToShopButton(_rewardAmount, *_view.coinRectTransform, *_properties.shopButton,
                        *_properties.shopButtonCoinTarget, _properties.claimCanvasRectTransform);
  flyIn.movementDuration = COIN_FLIGHT_SECONDS;
  // The flight is run by a service outside the popup, so its callback is bound to the popup's
  // phase.
  flyIn.OnCompleteCallback = Phase().WhileAlive([this] { ClosePopup(); });
  Service<CoinClaimAnimationService>().PlayClaimAnimation(flyIn);
}

}  // namespace loramel
