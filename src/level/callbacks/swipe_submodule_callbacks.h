#pragma once

#include "level/screen/base_swipe_callbacks.h"

namespace loramel {

// Keeps a level's tutorials abreast of the swipe.
class SwipeSubmoduleCallbacks final : public BaseSwipeCallbacks {
 public:
  using BaseSwipeCallbacks::BaseSwipeCallbacks;

 private:
  void OnSwipeStarted() override;
  void OnSwipeEnded() override;
};

}  // namespace loramel
