/*
 * Turns a pending request into a fresh main scene. The stage is emptied, the scene template is
 * instantiated on it, and the services are pointed at the new layers. Only then is ModuleHandler
 * attached, because its constructor already opens the first screen and needs those services ready.
 */
#include "app/main_scene.h"

#include "app/module_handler.h"
#include "app/prewarm.h"
#include "app/service_locator_initializer.h"
#include "app/time_manager.h"
#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "payloads/platform.h"
#include "platform/account/sign_in_manager.h"
#include "platform/notification_manager.h"
#include "widgets/messages/toast_message_service.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_text.h"

namespace loramel {

void MainScene::LoadIfRequested() {
  if (!std::exchange(_loadRequested, false)) return;
  Scene::Get().ClearStage();
  const GlobalComponentHolder holder(Instantiate("Scenes/MainScene", Scene::Get().Stage()));
  InitializeServices(holder);
  holder.Attach<ModuleHandler>("modules", holder);
  _loaded = true;
  Fire<AttributionCampaignEvent>();
}

void MainScene::InitializeServices(const GlobalComponentHolder& holder) {
  Service<NotificationManager>().SetReminderNotifications();
  Service<PopupManager>().InitializeProperties(holder);
  Service<ToastMessageService>().SetToastMessageBaseParent(*holder.tutorialHolderWithSafeArea);
  holder.Attach<LevelEndTapToSkipText>("levelEndTapToSkipText");
  Service<SignInManager>().LoadSaveUserProgressOnBoot();
  // TimeManager is the last service that InitializeLiveEvents registers, so finding it means an
  // earlier load has registered the whole group, which must not happen again on a reload.
  if (FindService<TimeManager>()) return;
  ServiceLocatorInitializer::InitializeLiveEvents();
  PrewarmLiveEvents();
}

}  // namespace loramel
