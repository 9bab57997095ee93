#pragma once

#include "engine/base/signal.h"
#include "engine/input/control.h"

namespace loramel {

class Properties;

// Moves a tall descendant up and down behind its node's rectangle: by dragging, with inertia and a rubber band at the
// ends, and by the mouse wheel. The content hangs from the top edge, so its y is how far the view has scrolled.
// While the view is disabled the content stays wherever code puts it.
class ScrollView final : public Control {
 public:
  ScrollView(Node& node, Node& content);
  ScrollView(Node& node, const Properties& properties);

  Node& Content() const { return *_content; }
  float Offset() const { return _content->Position().y; }
  float MaxOffset() const { return std::max(_content->Height() - GetNode().Height(), 0.0f); }
  void SetOffset(float offset);

  // 1 at the top, 0 at the bottom.
  float NormalizedPosition() const { return MaxOffset() > 0 ? 1 - Offset() / MaxOffset() : 1; }
  void SetNormalizedPosition(float position) { SetOffset((1 - position) * MaxOffset()); }
  Tween ScrollTo(float normalizedPosition, float seconds);
  void StopMovement() { _velocity = 0; }
  void KillTweens() { loramel::KillTweens(*this); }

  // Only for drags that are mostly vertical; sideways ones are left to others. Every begin gets its end.
  Signal<> onBeginDrag;
  Signal<> onEndDrag;
  // After any frame in which the content has moved, whoever moved it.
  Signal<> onScrolled;

 private:
  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  bool OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent&) override;
  bool OnWheel(float notches) override;
  void OnDisable() override { StopMovement(); }
  void OnLateUpdate(float) override;

  void Coast(float seconds);
  float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }

  Handle<Node> _content;
  bool _dragging = false;
  // The offset that the content would have with the pointer at y = 0.
  float _grip = 0;
  float _velocity = 0;
  float _lastOffset = 0;
};

}  // namespace loramel
