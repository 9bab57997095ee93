#pragma once

#include "engine/base/math.h"

namespace loramel {

// One touch, as the pager reads it. Its first clear direction decides for good whether it moves the pages or is left to
// a page's own scrolling.
class PageDrag {
 public:
  // `holderX` is where the pages stand as the touch begins.
  PageDrag(Vec2 touch, float holderX) : _startTouchPos(touch), _startHolderX(holderX) {}

  void MoveTo(Vec2 touch);
  bool IsHorizontal() const { return _direction == MovementDirection::HORIZONTAL; }
  // Where the pages belong under the finger. Further than `limit` from the middle they resist.
  float HolderX(float limit) const;
  // By how many pages a release here moves on: -1, 0 or 1.
  int PageStep() const;

 private:
  enum class MovementDirection { NONE, HORIZONTAL, VERTICAL };

  Vec2 _startTouchPos;
  float _startHolderX;
  float _travel = 0;
  MovementDirection _direction = MovementDirection::NONE;
};

}  // namespace loramel
