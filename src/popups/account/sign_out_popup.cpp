/*
 * Accepting runs the opener's callback while the popup is still open and then closes it; declining
 * only closes.
 */
#include "popups/account/sign_out_popup.h"

namespace loramel {

void SignOutPopup::Initialize() {
  _view.acceptButton->AddListener(*this, &SignOutPopup::AcceptButtonOnClick);
  _view.declineButton->AddListener(*this, [this] { ClosePopup(); });
}

void SignOutPopup::AcceptButtonOnClick() {
  Invoke(_properties.acceptCallback);
  ClosePopup();
}

}  // namespace loramel
