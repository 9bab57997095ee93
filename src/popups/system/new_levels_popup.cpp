/*
 * Ends legendary mode on opening and hands the reload to the action it was given.
 */
#include "popups/system/new_levels_popup.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "economy/sections/section_service.h"

namespace loramel {

void NewLevelsPopup::Open() {
  PlayerPrefsManager::SetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE, false);
  PlayerPrefsManager::SetBool(PlayerPrefKeys::NEW_LEVELS_ARRIVED_POPUP, false);
  Service<SectionService>().SetProgressModeToDefault();
}

void NewLevelsPopup::Reload() {
  // Both buttons lead here, so input is blocked before a second click can start another reload.
  SetInteractable(false);
  Invoke(_properties.reloadAction);
}

}  // namespace loramel
