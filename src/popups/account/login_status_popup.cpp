/*
 * Listens on the event bus for sign-in results and opens a popup that shows each one. The
 * request's platform and status travel as popup properties, from which Open picks the icons and
 * text keys.
 */
#include "popups/account/login_status_popup.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "payloads/system_popups.h"
#include "popups/profile/profile_edit_popup.h"

namespace loramel {
namespace {

std::string_view GlyphOf(SignInPlatform platform) {
  switch (platform) {
    case SignInPlatform::SOCIAL_NETWORK: return "icons/glyph/friends";
    case SignInPlatform::FOREIGN: return "icons/glyph/cloud";
    // CREDENTIALS and EDITOR both end here.
    default: return "icons/glyph/device";
  }
}

}  // namespace

void LoginStatusPopup::ListenForRequests() {
  auto& popups = Service<PopupManager>();
  // The popup manager owns the subscription, so requests are heard while no popup of this class
  // exists.
  Subscribe<OpenLoginStatusPopupEvent>(popups, [&popups](const OpenLoginStatusPopupEvent& request) {
    // The request is dropped, not put off until the other popup closes.
    if (popups.IsPopupOpened<ProfileEditPopup>()) return;
    popups.OpenPopup<LoginStatusPopup>({.platform = request.platform, .status = request.status});
  });
}

void LoginStatusPopup::Initialize() {
  _view.okButton->AddListener(*this, [this] { ClosePopup(); });
}

void LoginStatusPopup::Open() {
  const bool success = _properties.status;
  _view.platformImage->SetSprite(GlyphOf(_properties.platform));
  _view.platformStatusImage->SetSprite(success ? "icons/done" : "icons/failed");
  _view.headerText->SetKey(success ? "loginSuccessPopupHeaderText" : "loginFailPopupHeaderText");
  _view.infoText->SetKey(success ? "loginSuccessText" : "loginFailText");
}

}  // namespace loramel
