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
#include "popups/system/loading_panel.h"
#include "widgets/coins/coin_claim_animation_service.h"
#include "widgets/messages/toast_message_service.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {

void ServiceLocatorInitializer::InitializeInstant() {
  auto& gameLoop = RegisterService<GameLoop>();
  RegisterService<ConnectivityService>();
  RegisterService<EventBus>();
  SessionManager::Initialize(gameLoop);
  RegisterEconomyServices();
  RegisterService<GameplayFontConfig>();
  RegisterService<LevelEndTapToSkipService>();
  RegisterService<RemoteConfigManager>(*Host::Get().remoteConfig);
}

void ServiceLocatorInitializer::InitializeDelayed() {
  RegisterService<PopupManager>();
  LoadingPanel::ListenForRequests();
  RegisterService<CoinClaimAnimationService>();
  RegisterService<ToastMessageService>();
  RegisterService<ProfileAvatarManager>();
  RegisterService<DictionaryService>();
  ServiceLocator::Get().Register<MainSceneReloader>(std::make_unique<SceneReloader>());
  DailyGameMenuManager::ListenForRestore();
}

}  // namespace loramel
