/*
 * Either answer closes the popup; accepting then asks for the user's deletion if the network check
 * passes, and otherwise that check brings up the connection popup.
 */
#include "popups/account/delete_account_popup.h"

#include "core/services/service_locator.h"
#include "platform/account/sign_in_manager.h"
#include "platform/connectivity_service.h"

namespace loramel {

void DeleteAccountPopup::Initialize() {
  _view.acceptButton->AddListener(*this, &DeleteAccountPopup::AcceptButtonOnClick);
  _view.declineButton->AddListener(*this, [this] { ClosePopup(); });
}

void DeleteAccountPopup::AcceptButtonOnClick() {
  ClosePopup();
  if (Service<ConnectivityService>().CheckNetworkStatus(true)) Service<SignInManager>().DeleteUser();
}

}  // namespace loramel
