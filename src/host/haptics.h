#pragma once

#include "engine/base/signal.h"

namespace loramel {

enum class HapticType { LIGHT, MEDIUM, HEAVY, SOFT, SELECTION };

// The vibration motor. A desktop has none, so nothing listens here but tests.
struct Haptics {
  Signal<HapticType> vibrated;
};

}  // namespace loramel
