/*
 * Starts a sign-in with the platform of the button pressed and closes the popup from either
 * callback.
 */
#include "popups/account/save_progress_popup.h"

#include "core/services/service_locator.h"
#include "platform/account/sign_in_manager.h"

namespace loramel {

void SaveProgressPopup::Initialize() {
  _view.credentialsLoginButton->AddListener(*this, [this] { SignIn(SignInPlatform::CREDENTIALS); });
  _view.socialLoginButton->AddListener(*this, [this] { SignIn(SignInPlatform::SOCIAL_NETWORK); });
}

void SaveProgressPopup::SignIn(SignInPlatform platform) {
  // The sign-in can outlast the popup, so the closing is bound to the popup's present phase.
  const Action close = Phase().WhileAlive([this] { ClosePopup(); });
  Service<SignInManager>().SignIn(
      platform, [close](const SignInParameters&) { close(); }, close);
}

}  // namespace loramel
