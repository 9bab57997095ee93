#pragma once

#include <map>
#include <string>

#include "engine/base/owner.h"

namespace loramel {

// Thins out frequent analytics events. Each install draws a number from 1 to 100 once, and sends an event only when
// the remote percentage for it reaches that number. An event without a percentage is always sent.
class EventSamplingService : public Owner {
 public:
  EventSamplingService();

  bool ShouldSendEvent(const std::string& eventName) const;

 private:
  void Refresh();

  int _userRoll;
  std::map<std::string, int> _eventPercentages;
};

}  // namespace loramel
