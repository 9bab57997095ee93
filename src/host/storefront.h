#pragma once

#include <functional>
#include <string>

#include "engine/base/owner.h"

namespace loramel {

struct PurchaseOffer {
  // 0 offers the removal of ads.
  int coins = 0;
};

// The store that the game came from: purchases and the request for a review.
class Storefront {
 public:
  using Callback = std::function<void(bool succeeded)>;

  virtual ~Storefront() = default;

  // Fails when the player backs out.
  virtual void Purchase(const Owner& owner, PurchaseOffer offer, Callback onAnswer) = 0;
  virtual void RequestReviewFlow(const Owner& owner, Callback onAnswer) = 0;
  virtual void LaunchReviewFlow(const Owner& owner, Callback onAnswer) = 0;
};

}  // namespace loramel
