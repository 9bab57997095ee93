/*
 * Measures one touch from where it began: the first clear direction stays locked, while the travel
 * across keeps being updated for the pages' position and the page step.
 */
#include "menu/pager/page_drag.h"

namespace loramel {
namespace {

constexpr float HORIZONTAL_LOCK_DISTANCE = 20;
constexpr float VERTICAL_LOCK_DISTANCE = 100;
constexpr float SWIPE_THRESHOLD = 200;
constexpr float EDGE_RESISTANCE = 5;

}  // namespace

void PageDrag::MoveTo(Vec2 touch) {
  _travel = touch.x - _startTouchPos.x;
  if (_direction != MovementDirection::NONE) return;
  const Vec2 distance = glm::abs(touch - _startTouchPos);
  // Horizontal needs far less: 30 across and 90 down locks horizontal, since 90 is not above 100.
  if (distance.y > distance.x && distance.y > VERTICAL_LOCK_DISTANCE) {
    _direction = MovementDirection::VERTICAL;
  } else if (distance.x > HORIZONTAL_LOCK_DISTANCE) {
    _direction = MovementDirection::HORIZONTAL;
  }
}

float PageDrag::HolderX(float limit) const {
  const float free = _startHolderX + _travel;
  return std::abs(free) > limit ? _startHolderX + _travel / EDGE_RESISTANCE : free;
}

int PageDrag::PageStep() const {
  if (std::abs(_travel) <= SWIPE_THRESHOLD) return 0;
  return _travel < 0 ? 1 : -1;
}

}  // namespace loramel
