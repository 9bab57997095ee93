#pragma once

#include <optional>

#include "engine/base/signal.h"

namespace loramel {

// Lets a tap anywhere skip the animations between the end of a level and the menu. An animation arms it with what
// skips it; the next press runs all that is armed, once. The invitation to tap shows only until the cycle's first skip.
class LevelEndTapToSkipService : public Owner {
 public:
  LevelEndTapToSkipService();

  // A level has ended: nothing is armed, and the invitation may show again.
  void BeginCycle();
  // Adds to what is armed already. The callback is dropped when its owner goes.
  void Arm(const Owner& owner, Action onTap);
  void Disarm();
  // The menu's own buttons are coming: the invitation leaves, at once when `instant`, and stays away until the next
  // cycle, though a tap still skips what is armed. Over the buttons it would be a ghost under the popping play button.
  void DismissText(bool instant);

  bool IsTextVisible() const { return _textVisible; }
  Signal<bool> TextVisibleChanged;
  // The invitation must be gone now, not fade.
  Signal<> TextDropped;

  // Where the invitation stands when it next shows, a height of the world: in the gap below the finished board.
  // Without one it stands where the main scene puts it. A new cycle forgets it.
  void SetTextPlace(std::optional<float> worldY) { _textPlace = worldY; }
  std::optional<float> TextPlace() const { return _textPlace; }

 private:
  void OnTap();
  void UpdateTextVisible();

  std::vector<Action> _onTap;
  bool _consumed = false;
  bool _dismissed = false;
  bool _textVisible = false;
  std::optional<float> _textPlace;
};

}  // namespace loramel
