#pragma once

#include <optional>

#include "core/clock/date_time.h"
#include "core/prefs/player_pref_keys.h"

namespace loramel {

// A completed event stays on the menu for two hours, with its tick. This is the stored moment at which it leaves.
class ClaimedTimeThreshold {
 public:
  explicit ClaimedTimeThreshold(PlayerPrefKeys key) : _key(key) {}

  bool IsSet() const;
  // False while it is not set. An unreadable moment passes five minutes after it is first asked for.
  bool HasPassed() const;

  // To two hours from now.
  void Set();
  void Clear();

 private:
  PlayerPrefKeys _key;
  mutable std::optional<DateTime> _cachedDate;
};

}  // namespace loramel
