#pragma once

#include "engine/base/owner.h"

namespace loramel {

// Turns what happens on the bus into analytics events, attribution milestones and reports of ad revenue.
class AnalyticsEventListener : public Owner {
 public:
  AnalyticsEventListener();

 private:
  void RequestCampaign();
};

}  // namespace loramel
