/*
 * Opens the popup on a bus event and closes it with its button.
 */
#include "popups/system/connection_popup.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "payloads/system_popups.h"

namespace loramel {

void ConnectionPopup::ListenForRequests() {
  Subscribe<OpenConnectionPopupEvent>(Service<PopupManager>(), [](const OpenConnectionPopupEvent& request) {
    // The requester's own callback goes along with the popup, so each request brings its own.
    OpenPopup<ConnectionPopup>({}, request.onClose);
  });
}

void ConnectionPopup::Initialize() {
  _view.okButton->AddListener(*this, [this] { ClosePopup(); });
}

}  // namespace loramel
