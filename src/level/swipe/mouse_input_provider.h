#pragma once

#include "engine/input/input.h"

namespace loramel {

// The pointer as the swipe sees it. The swipe does not look while a popup is up, so a release that it has missed is
// reported when it looks again, and a press that it has missed is not reported at all.
class MouseInputProvider {
 public:
  // Call once a frame, before asking.
  void Update() {
    const Pointer& pointer = Input::GetPointer();
    const bool hasBegun = pointer.phase == PointerPhase::BEGAN && !IsBoardCovered();
    _wasDownLastFrame = _currentlyDown;
    _currentlyDown = _wasDownLastFrame ? pointer.IsDown() && !hasBegun : hasBegun;
  }

  bool IsPointerDown() const { return _currentlyDown && !_wasDownLastFrame; }
  bool IsPointerHeld() const { return _currentlyDown && _wasDownLastFrame; }
  Vec2 WorldPosition() const { return Input::GetPointer().position; }

 private:
  // By something that the level has not opened itself, so that its state does not tell.
  static bool IsBoardCovered();

  bool _wasDownLastFrame = false;
  bool _currentlyDown = false;
};

}  // namespace loramel
