#pragma once

#include <vector>

#include "engine/base/math.h"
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

  // Where the invitation may stand when it next shows, rectangles of the world in the order that it prefers them: the
  // gap below the finished board, and then one between the buttons. Without any it stands where the main scene puts
  // it. A new cycle forgets them.
  void SetTextRooms(std::vector<Rect> rooms) { _textRooms = std::move(rooms); }
  const std::vector<Rect>& TextRooms() const { return _textRooms; }

 private:
  void OnTap();
  void UpdateTextVisible();

  std::vector<Action> _onTap;
  bool _consumed = false;
  bool _dismissed = false;
  bool _textVisible = false;
  std::vector<Rect> _textRooms;
};

}  // namespace loramel
