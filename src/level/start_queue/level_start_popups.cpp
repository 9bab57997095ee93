#include "level/start_queue/level_start_popups.h"

#include "core/prefs/player_prefs_manager.h"
#include "popups/shop/no_ad_ui_manager.h"
#include "popups/shop/no_ads_popup.h"

namespace loramel {
namespace {

void OpenNoAdsPopup(Action onClose) {
  PlayerPrefsManager::SetBool(PlayerPrefKeys::NO_AD_PUSH_POPUP, true);
  OpenPopup<NoAdsPopup>({.forcedOpen = true}, std::move(onClose));
}

}  // namespace

std::optional<LevelStartPopup> LevelStartPopups::GetLevelEventPopup(LevelEvent levelEvent) const {
  switch (levelEvent) {
    default: return std::nullopt;
  }
}

std::vector<LevelStartPopup> LevelStartPopups::GetPushPopups(bool /*saveDataExists*/) const {
  std::vector<LevelStartPopup> popups;
  popups.push_back({NoAdUIManager::IsNoAdPushPopupAvailable, OpenNoAdsPopup});
  return popups;
}

}  // namespace loramel
