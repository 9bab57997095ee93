#pragma once

#include "core/popups/popup.h"
#include "payloads/sign_in_platform.h"

namespace loramel {

struct SaveProgressPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadButton> credentialsLoginButton = Bind("credentialsLoginButton");
  Handle<DevadButton> socialLoginButton = Bind("socialLoginButton");
};

// Offers the ways to sign in. It closes when an attempt has ended, however that went.
class SaveProgressPopup final : public Popup<SaveProgressPopupView> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "SaveProgressPopup"};
  using Popup::Popup;

 private:
  void Initialize() override;
  void SignIn(SignInPlatform platform);
};

}  // namespace loramel
