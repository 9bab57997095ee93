#pragma once

#include "core/popups/popup.h"

namespace loramel {

struct ConnectionPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadButton> okButton = Bind("okButton");
};

// Tells the player that there is no network.
class ConnectionPopup final : public Popup<ConnectionPopupView> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "ConnectionPopup"};
  using Popup::Popup;

  // From now on it opens when a service asks for that on the bus.
  static void ListenForRequests();

 private:
  void Initialize() override;
  void Open() override { SetInteractable(true); }
};

}  // namespace loramel
