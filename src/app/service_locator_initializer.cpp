/*
 * Registers the game's services in three stages: a small base, then the bulk of the platform,
 * popup and competition services, and last the live events. Order matters within and between the
 * stages, because some services take an earlier one as an argument and later code looks them up by
 * type. The second stage also sets up the listeners that open panels on request.
 */
#include "app/service_locator_initializer.h"

#include "app/app.h"
#include "app/debug/admin_panel.h"
#include "app/scene_reloader.h"
#include "app/time_manager.h"
#include "core/clock/date_time_extensions.h"
#include "core/clock/session_manager.h"
#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "economy/economy_services.h"
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "events/competitive/versus/popups/versus_progress_popup.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "events/daily_tasks/daily_task_manager.h"
#include "events/daily_tasks/daily_task_progress_counter.h"
#include "events/spin_wheel/spin_wheel_manager.h"
#include "events/weekend/weekend_event_manager.h"
#include "events/word_master/daily_word_master_quest_manager.h"
#include "menu/collection/collection_progress_manager.h"
#include "platform/ab_switches.h"
#include "platform/account/request_manager.h"
#include "platform/account/sign_in_manager.h"
#include "platform/account/social_network_manager.h"
#include "platform/ads/mediation_manager.h"
#include "platform/analytics/analytics_event_listener.h"
#include "platform/analytics/analytics_platform.h"
#include "platform/analytics/event_sampling_service.h"
#include "platform/application_shortcuts.h"
#include "platform/audio/audio_event_listener.h"
#include "platform/audio/audio_manager.h"
#include "platform/cards/placeholder_screens.h"
#include "platform/connectivity_service.h"
#include "platform/haptic_service.h"
#include "platform/notification_manager.h"
#include "popups/account/login_status_popup.h"
#include "popups/system/connection_popup.h"
#include "popups/system/loading_panel.h"
#include "widgets/coins/coin_claim_animation_service.h"
#include "widgets/messages/toast_message_service.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {
namespace {

// True while today's puzzle is available and has not been played on today's date.
bool IsDailyPuzzleWaiting() {
  return DailyGameMenuManager::IsDailyGameAvailable() &&
         !DailyGameMenuManager::IsDailyGamePlayedInSpecificDate(DateTimeExtensions::Today().Day());
}

}  // namespace

void ServiceLocatorInitializer::InitializeInstant() {
  auto& gameLoop = RegisterService<GameLoop>();
  RegisterService<ConnectivityService>();
  RegisterService<EventBus>();
  // The session takes the game loop by reference, so the loop has to be registered first.
  SessionManager::Initialize(gameLoop);
  RegisterEconomyServices();
  RegisterService<GameplayFontConfig>();
  RegisterService<LevelEndTapToSkipService>();
  RegisterService<EventSamplingService>();
  RegisterService<AnalyticsPlatform>();
  RegisterService<AnalyticsEventListener>();
}

// Must be complete before the first main scene is built: MainScene uses the notification, popup,
// toast and sign-in services from this stage, and ModuleHandler takes the pending shortcut from
// ApplicationShortcuts.
void ServiceLocatorInitializer::InitializeDelayed() {
  RegisterService<AudioManager>();
  // The function itself is passed, not its result, so the manager can ask again whenever it needs
  // to know.
  RegisterService<NotificationManager>(IsDailyPuzzleWaiting);
  RegisterService<HapticService>();
  RegisterService<SocialNetworkManager>();
  RegisterService<PopupManager>();
  LoadingPanel::ListenForRequests();
  ConnectionPopup::ListenForRequests();
  LoginStatusPopup::ListenForRequests();
  // AppOptions has to be registered before this stage. Without the debug option, the panel's key
  // is not listened for at all.
  if (Service<AppOptions>().debug) AdminPanel::ListenForKey();
  RegisterService<CoinClaimAnimationService>();
  RegisterService<ToastMessageService>();
  RegisterService<ProfileAvatarManager>();
  RegisterService<DictionaryService>();
  RegisterService<PlaceholderScreens>();
  RegisterService<MediationManager>();
  RegisterService<RequestManager>();
  RegisterService<SignInManager>();
  RegisterService<ApplicationShortcuts>();
  RegisterService<BotNicknameService>();
  RegisterService<WeeklyContestManager>();
  RegisterService<VersusEventManager>();
  // These two are registered under their interfaces, so a lookup must name VersusPopupOpener or
  // MainSceneReloader and not the concrete class.
  ServiceLocator::Get().Register<VersusPopupOpener>(std::make_unique<VersusProgressPopupOpener>());
  ServiceLocator::Get().Register<MainSceneReloader>(std::make_unique<SceneReloader>());
  DailyGameMenuManager::ListenForRestore();
  CollectionProgressManager::ListenForRestore();
  RegisterService<AudioManagerEventListener>();
}

// Called by MainScene on its first load only. PrewarmLiveEvents follows directly and relies on the
// task, weekend and wheel managers registered here.
void ServiceLocatorInitializer::InitializeLiveEvents() {
  RegisterService<DailyWordMasterQuestManager>();
  // The inner call runs first, so DailyTaskManager exists before the counter that receives it is
  // built.
  RegisterService<DailyTaskProgressCounter>(RegisterService<DailyTaskManager>());
  RegisterService<WeekendEventManager>();
  RegisterService<SpinWheelManager>();
  // Keep this one last: MainScene takes its presence as the sign that the whole group is
  // registered, and skips this stage on later loads.
  RegisterService<TimeManager>();
}

}  // namespace loramel
