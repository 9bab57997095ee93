#pragma once

#include "engine/base/owner.h"

namespace loramel {

// Starts analytics and crash reporting, and after them the remote configuration.
//
// The game cannot begin without remote values, so the `RemoteConfigManager` is registered even when the platform fails
// or keeps silent. Analytics then stays off.
class AnalyticsPlatform : public Owner {
 public:
  AnalyticsPlatform();

  // Events that happen before this holds are lost.
  static bool IsInitialized();

 private:
  void OnDependenciesChecked(bool available);

  Scope _waiting;
  bool _isInitialized = false;
};

}  // namespace loramel
