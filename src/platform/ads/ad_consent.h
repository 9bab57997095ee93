#pragma once

#include "engine/tween/routine.h"
#include "host/ad_service.h"

namespace loramel {

// Obtains the player's consent to ads. It is asked for at every start until it is given or found to be unnecessary.
class AdConsent : public Owner {
 public:
  // Calls back at once when there is nothing to ask or no network, otherwise with the answer, which may never come.
  void Settle(Action onSettled);
  // The loading screen waits while this holds, which is for a limited time.
  bool IsRequestInFlight() const { return _isRequestInFlight; }

 private:
  Routine Request(Action onSettled);
  void OnConsentResult(ConsentStatus status);

  bool _isRequestInFlight = false;
};

}  // namespace loramel
