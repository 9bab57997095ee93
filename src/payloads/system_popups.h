#pragma once

#include "engine/base/owner.h"
#include "payloads/sign_in_platform.h"

// The platform services ask for their popups this way, because those popups call the services in turn.
namespace loramel {

struct OpenConnectionPopupEvent {
  // Runs after the popup's closing animation.
  Action onClose;
};

struct OpenLoadingPanelEvent {};
// Also sent when the panel is not open.
struct CloseLoadingPanelEvent {};

// Not shown while the player is editing the profile.
struct OpenLoginStatusPopupEvent {
  SignInPlatform platform = SignInPlatform::EDITOR;
  bool status = false;
};

}  // namespace loramel
