#pragma once

#include "engine/base/owner.h"

namespace loramel {

// Asks the store for its review form, and remembers that the player has been through it.
class RateUsReviewManager : public Owner {
 public:
  // Until a review has been completed.
  static bool IsRateUsPopupAvailable();
  // The callback runs when the form has closed or the store has failed, perhaps after the caller has gone.
  static void RateUs(Action onFinished);
};

}  // namespace loramel
