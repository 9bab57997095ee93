#pragma once

#include "level/screen/submodule_callbacks.h"
#include "level/swipe/swipe_submodule.h"

namespace loramel {

// Shows a swipe on the board and in the bubble, and has it checked when it ends.
class BaseSwipeCallbacks : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;
  virtual ~BaseSwipeCallbacks() = default;

  SwipeSubmoduleProperties PropertiesFor(Node& board);

 private:
  // For the screen's tutorials. A swipe has ended before its word is checked.
  virtual void OnSwipeStarted() = 0;
  virtual void OnSwipeEnded() = 0;

  void OnDragStart(Letter& startLetter, int colorSchemeIndex);
  void OnDrag(const SwipeOnDragModel& model);
  void OnWordChanged(const std::string& current);
  void OnWordSubmitted(SubmittedWord& submitted);
};

}  // namespace loramel
