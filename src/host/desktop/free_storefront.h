#pragma once

#include "host/service_link.h"
#include "host/storefront.h"

namespace loramel {

// A store that takes no money: the player only confirms. There is nowhere to leave a review, so that simply succeeds.
class FreeStorefront final : public Storefront {
 public:
  explicit FreeStorefront(ServiceLinks& links) : _links(links) {}

  void Purchase(const Owner& owner, PurchaseOffer offer, Callback onAnswer) override;
  void RequestReviewFlow(const Owner& owner, Callback onAnswer) override { _links.review.Ask(owner, onAnswer); }
  void LaunchReviewFlow(const Owner& owner, Callback onAnswer) override { _links.review.Ask(owner, onAnswer); }

 private:
  ServiceLinks& _links;
};

}  // namespace loramel
