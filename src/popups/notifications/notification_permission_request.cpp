#include "popups/notifications/notification_permission_request.h"

#include "core/services/game_loop.h"
#include "core/services/service_locator.h"
#include "engine/tween/routine.h"
#include "platform/notification_manager.h"

namespace loramel {
namespace {

bool IsGranted() { return Service<NotificationManager>().IsNotificationPermissionEnable(); }

}  // namespace

void NotificationPermissionRequest::WhenGranted(Action action) {
  _waiting.CancelAll();
  if (IsGranted()) return action();

  const Action onReturn = [this, action] {
    _waiting.CancelAll();
    if (IsGranted()) action();
  };
  // The system may not know the answer yet in the frame in which the focus returns.
  Service<GameLoop>().SubscribeApplicationFocusIn(_waiting, [this, onReturn] { DelayOneFrame(_waiting, onReturn); });
  Service<NotificationManager>().OpenNotificationSettings();
}

}  // namespace loramel
