#pragma once

#include "core/popups/popup.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "payloads/sign_in_platform.h"

namespace loramel {

struct LoginStatusPopupProperties : PopupProperties {
  SignInPlatform platform = SignInPlatform::EDITOR;
  // True for success.
  bool status = false;
};

struct LoginStatusPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> platformImage = Bind("glyph");
  Handle<Image> platformStatusImage = Bind("platformStatusImage");
  Handle<Text> headerText = Bind("title");
  Handle<Text> infoText = Bind("message");
  Handle<DevadButton> okButton = Bind("okButton");
};

// Tells how a sign-in has gone.
class LoginStatusPopup final : public Popup<LoginStatusPopupView, LoginStatusPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "LoginStatusPopup"};
  using Popup::Popup;

  // From now on it opens when a service asks for that on the bus, except over the avatar picker.
  static void ListenForRequests();

 private:
  void Initialize() override;
  void Open() override;
};

}  // namespace loramel
