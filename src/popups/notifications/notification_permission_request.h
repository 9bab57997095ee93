#pragma once

#include "engine/base/owner.h"

namespace loramel {

// Gets the system's permission for notifications, by sending the player to the system's settings when it is missing.
class NotificationPermissionRequest {
 public:
  // Runs the action at once, or when the player next comes back with the permission given, or never. Asking again
  // drops the earlier action.
  void WhenGranted(Action action);

 private:
  Scope _waiting;
};

}  // namespace loramel
