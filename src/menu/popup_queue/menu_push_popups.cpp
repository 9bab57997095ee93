#include "menu/popup_queue/menu_push_popups.h"

#include "core/modules/main_scene_reloader.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "popups/system/new_levels_popup.h"

namespace loramel {
namespace {

PushPopup NewLevels() {
  return {.type = PushPopupType::NEW_LEVELS,
          .isAvailable =
              [](PushPopupLocation location) {
                return location != PushPopupLocation::MENU_TRANSITION &&
                       PlayerPrefsManager::GetBool(PlayerPrefKeys::NEW_LEVELS_ARRIVED_POPUP);
              },
          .open =
              [](Action onClosed) {
                OpenPopup<NewLevelsPopup>(
                    {.reloadAction = [] { Service<MainSceneReloader>().ReloadMainSceneForNewLevels(); }},
                    std::move(onClosed));
              }};
}

}  // namespace

std::vector<PushPopup> MenuPushPopups(const MenuPushPopupContext& /*context*/) {
  std::vector<PushPopup> popups;
  popups.push_back(NewLevels());
  return popups;
}

}  // namespace loramel
