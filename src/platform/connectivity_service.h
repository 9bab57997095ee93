#pragma once

#include "engine/base/owner.h"

namespace loramel {

// The test that every online feature makes before it starts.
class ConnectivityService {
 public:
  // Whether there is a network, not whether a server answers.
  bool IsInternetReachable() const;

  // The same answer. Offline it first runs the action and then, if asked to, tells the player in a popup.
  bool CheckNetworkStatus(bool showPopup = false, Action noConnectionAction = {},
                          Action noConnectionPopupOnClose = {}) const;
};

}  // namespace loramel
