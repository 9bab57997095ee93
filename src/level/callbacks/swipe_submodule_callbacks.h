#pragma once

#include "level/board/letter.h"
#include "level/screen/submodule_callbacks.h"

namespace loramel {

struct SubmittedWord;
struct SwipeOnDragModel;

// Shows a swipe on the board and in the bubble, and has it checked when it ends.
class SwipeSubmoduleCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void OnDragStart(Letter& startLetter, int colorSchemeIndex);
  void OnDrag(const SwipeOnDragModel& model);
  void OnWordChanged(const std::string& current);
  void OnWordSubmitted(SubmittedWord& submitted);
};

}  // namespace loramel
