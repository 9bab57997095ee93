/*
 * Pairs each popup's availability test with the function that opens it. Building the lists opens
 * nothing: the tests run when the start queue asks, and the marks that a popup has been pushed are
 * set when it opens. Properties for popups that pay out coins are filled in earlier, while the
 * list is built.
 */
#include "level/start_queue/level_start_popups.h"

#include "core/prefs/player_prefs_manager.h"
#include "events/competitive/versus/popups/versus_main_popup.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "events/weekend/weekend_event_manager.h"
#include "events/weekend/weekend_event_popup.h"
#include "events/welcome_gift/welcome_gift_manager.h"
#include "events/welcome_gift/welcome_gift_popup.h"
#include "popups/notifications/notification_popup.h"
#include "popups/rate_us/rate_us_popup.h"
#include "popups/rate_us/rate_us_review_manager.h"
#include "popups/shop/no_ad_ui_manager.h"
#include "popups/shop/no_ads_popup.h"

namespace loramel {
namespace {

bool IsWeekendEventPopupAvailable() { return Service<WeekendEventManager>().IsPushPopupAvailable(); }

void OpenWeekendEventPopup(Action onClose) {
  // Marked before the popup opens, so the mark does not depend on the close action being reached.
  PlayerPrefsManager::SetBool(PlayerPrefKeys::WEEKEND_EVENT_POPUP_PUSH, true);
  OpenPopup<WeekendEventPopup>({}, std::move(onClose));
}

void OpenWelcomeGiftPopup(WelcomeGiftPopupProperties properties, Action onClose) {
  WelcomeGiftManager::SetWelcomeGiftShown(true);
  OpenPopup<WelcomeGiftPopup>(std::move(properties), std::move(onClose));
}

void OpenNoAdsPopup(Action onClose) {
  PlayerPrefsManager::SetBool(PlayerPrefKeys::NO_AD_PUSH_POPUP, true);
  OpenPopup<NoAdsPopup>({.forcedOpen = true}, std::move(onClose));
}

void OpenVersusInvite(Action onClose) {
  // Unlike the availability test, this takes the service as present, so the test must have passed
  // before the call.
  Service<VersusEventManager>().MarkInvitePushShownToday();
  OpenPopup<VersusMainPopup>(VersusInviteProperties(), std::move(onClose));
}

}  // namespace

std::optional<LevelStartPopup> LevelStartPopups::GetLevelEventPopup(LevelEvent levelEvent) const {
  switch (levelEvent) {
    case LevelEvent::RATEUS:
      return LevelStartPopup{RateUsReviewManager::IsRateUsPopupAvailable,
                             [](Action onClose) { OpenPopup<RateUsPopup>({}, std::move(onClose)); }};
    case LevelEvent::NOTIFICATION_POPUP:
      // The screen's handles are bound in now, and the close action is the one argument left for
      // the caller.
      return LevelStartPopup{
          NotificationPopup::IsAvailable,
          std::bind_front(OpenPopup<NotificationPopup>, _uiHolder.PayingToCounter<NotificationPopupProperties>())};
    default: return std::nullopt;
  }
}

std::vector<LevelStartPopup> LevelStartPopups::GetPushPopups(bool saveDataExists) const {
  std::vector<LevelStartPopup> popups;
  popups.push_back({IsWeekendEventPopupAvailable, OpenWeekendEventPopup});
  popups.push_back({WelcomeGiftManager::IsWelcomeGiftPopupAvailable,
                    std::bind_front(OpenWelcomeGiftPopup, _uiHolder.PayingToCounter<WelcomeGiftPopupProperties>())});
  popups.push_back({NoAdUIManager::IsNoAdPushPopupAvailable, OpenNoAdsPopup});
  // A level that was left unfinished is not interrupted by a new match.
  popups.push_back({[saveDataExists] {
                      // Looked up anew at each question. Without a versus manager the invitation
                      // simply counts as unavailable.
                      const auto* duel = FindService<VersusEventManager>();
                      return !saveDataExists && duel && duel->IsInvitePushAvailable();
                    },
                    OpenVersusInvite});
  return popups;
}

}  // namespace loramel
