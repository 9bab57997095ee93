#include "app/service_locator_initializer.h"

#include "app/scene_reloader.h"
#include "core/clock/session_manager.h"
#include "core/popups/popup_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "economy/economy_services.h"
#include "host/host.h"
#include "platform/ab_switches.h"
#include "platform/connectivity_service.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {

void ServiceLocatorInitializer::InitializeInstant() {
  auto& gameLoop = RegisterService<GameLoop>();
  RegisterService<ConnectivityService>();
  RegisterService<EventBus>();
  SessionManager::Initialize(gameLoop);
  RegisterEconomyServices();
  RegisterService<GameplayFontConfig>();
  RegisterService<RemoteConfigManager>(*Host::Get().remoteConfig);
}

void ServiceLocatorInitializer::InitializeDelayed() {
  RegisterService<PopupManager>();
  RegisterService<ProfileAvatarManager>();
  RegisterService<DictionaryService>();
  ServiceLocator::Get().Register<MainSceneReloader>(std::make_unique<SceneReloader>());
  DailyGameMenuManager::ListenForRestore();
}

}  // namespace loramel
