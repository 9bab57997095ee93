/*
 * Scrolls by setting the content's y. A drag places it directly while late updates measure its
 * speed; after the drag that speed coasts, slows and springs back from beyond an edge. The wheel
 * sets the speed alone, and setting an offset from code clears it.
 */
#include "engine/input/scroll_view.h"

#include "engine/base/time.h"
#include "engine/templates/properties.h"
#include "engine/templates/view.h"

namespace loramel {
namespace {

// Rates of exponential decay, per second.
constexpr float FRICTION = 2.5f;
constexpr float EDGE_FRICTION = 30;
constexpr float SPRING_BACK = 14;
constexpr float VELOCITY_SMOOTHING = 20;

constexpr float RESTING_SPEED = 8;
constexpr float RUBBER_BAND_GIVE = 0.55f;
constexpr float WHEEL_DISTANCE = 260;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollView::ScrollView(Node& node, Node& content) : Control(node), _content(content) { SetWantsUpdates(true); }

ScrollView::ScrollView(Node& node, const Properties& properties)
    : ScrollView(node, View(node).NodeAt(properties.Get<std::string>("content", "content"))) {}

void ScrollView::SetOffset(float offset) {
  StopMovement();
  _content->SetY(offset);
}

Tween ScrollView::ScrollTo(float normalizedPosition, float seconds) {
  return TweenProperty(
      *this, [this] { return NormalizedPosition(); }, [this](float value) { SetNormalizedPosition(value); },
      normalizedPosition, seconds);
}

bool ScrollView::OnBeginDrag(const PointerEvent& pointer) {
  const Vec2 travel = glm::abs(pointer.position - pointer.pressPosition);
  if (!IsInteractable() || travel.x > travel.y) return false;
  _dragging = true;
  // Taken from where the pointer was a frame ago, so that this frame's movement counts. With the
  // offset at 100 and the pointer going from 300 to 320, the grip is -200 and the content is
  // wanted at 120.
  _grip = Offset() - GetNode().ToLocal(pointer.position - pointer.delta).y;
  onBeginDrag.Fire();
  return true;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  const float wanted = _grip + GetNode().ToLocal(pointer.position).y;
  const float overshoot = Overshoot(wanted);
  // In a view 1000 high, pulling 200 too far shows about 99. A drag approaches but never passes
  // one view height beyond an edge.
  const float give = RUBBER_BAND_GIVE / (1 + std::abs(overshoot) * RUBBER_BAND_GIVE / GetNode().Height());
  _content->SetY(wanted - overshoot * (1 - give));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  _dragging = false;
  onEndDrag.Fire();
}

bool ScrollView::OnWheel(float notches) {
  if (!IsInteractable() || _dragging) return false;
  // Coasting covers velocity / FRICTION, so the wheel glides and stops short of the rubber band.
  const float target = Offset() + _velocity / FRICTION - notches * WHEEL_DISTANCE;
  // From rest at 100, a notch of -1 aims at 360 and needs a speed of 650.
  _velocity = (std::clamp(target, 0.0f, MaxOffset()) - Offset()) * FRICTION;
  return true;
}

void ScrollView::OnLateUpdate(float) {
  const float seconds = Time::UnscaledDelta();
  if (!_dragging) {
    Coast(seconds);
  } else if (seconds > 0) {
    // At 60 frames a second about 72% of the old speed is kept, which evens out jerky movement.
    _velocity = Lerp((Offset() - _lastOffset) / seconds, _velocity, Decay(VELOCITY_SMOOTHING, seconds));
  }
  if (Offset() != std::exchange(_lastOffset, Offset())) onScrolled.Fire();
}

void ScrollView::Coast(float seconds) {
  const float rate = Overshoot(Offset()) == 0 ? FRICTION : EDGE_FRICTION;
  const float offset = Offset() + _velocity * (1 - Decay(rate, seconds)) / rate;
  _velocity *= Decay(rate, seconds);
  if (std::abs(_velocity) < RESTING_SPEED) _velocity = 0;

  const float overshoot = Overshoot(offset);
  const float left = overshoot * Decay(SPRING_BACK, seconds);
  // The remainder shrinks by a ratio and would linger, so less than a quarter unit at rest snaps
  // to the edge.
  _content->SetY(offset - overshoot + (std::abs(left) < 0.25f && _velocity == 0 ? 0 : left));
}

}  // namespace loramel
