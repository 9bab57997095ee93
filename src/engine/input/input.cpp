/*
 * Turns queued window input into one pointer state a frame and calls the controls it concerns.
 * `TakeEvents` advances the pointer by at most one phase and leaves the rest queued; `Step` then
 * calls the handler for that phase. A press remembers the hit node and its control, movement may
 * pass the gesture to a dragging control, and the release ends both.
 */
#include "engine/input/input.h"

#include "engine/scene/scene.h"

namespace loramel {
namespace {

constexpr float DRAG_THRESHOLD = 16;

// The nearest running control at or above `node` that `accepts` says yes to.
template <class Accepts>
Control* FindControl(Node* node, Accepts accepts) {
  for (; node; node = node->Parent()) {
    // By index, since `accepts` may run a control's handler, and that may add components to the node.
    for (size_t i = 0; i < node->Components().size(); ++i) {
      auto* control = dynamic_cast<Control*>(node->Components()[i].get());
      if (control && control->IsRunning() && accepts(*control)) return control;
    }
  }
  return nullptr;
}

}  // namespace

Control* Input::ControlAt(Vec2 position) {
  return FindControl(Scene::Get().HitTest(position), [](Control&) { return true; });
}

void Input::Release(Vec2 position) {
  MoveTo(position);
  _queue.push_back({Event::RELEASE});
}

void Input::Step() {
  if (_keyboardFocus && !_keyboardFocus->IsRunning()) Guarded("keyboard", [this] { SetKeyboardFocus(nullptr); });
  TakeEvents();
  Guarded("pointer", [this] {
    switch (_pointer.phase) {
      case PointerPhase::BEGAN: OnPressed(); break;
      case PointerPhase::MOVED: OnMoved(); break;
      case PointerPhase::ENDED:
      case PointerPhase::CANCELLED: OnReleased(); break;
      case PointerPhase::NONE:
      case PointerPhase::STATIONARY: break;
    }
  });
}

void Input::TakeEvents() {
  const Vec2 before = _pointer.position;
  const bool wasDown = _pointer.IsDown();
  _pointer.phase = wasDown ? PointerPhase::STATIONARY : PointerPhase::NONE;
  _pointer.delta = Vec2(0);

  while (!_queue.empty()) {
    const bool ends = wasDown && (_queue.front().kind == Event::RELEASE || _queue.front().kind == Event::CANCEL);
    // The release waits a frame so that the movement is seen first. A press at x = 0 let go at x =
    // 40 gives BEGAN, then MOVED with a delta of 40, then ENDED.
    if (ends && _pointer.phase == PointerPhase::MOVED) return;
    const Event event = std::move(_queue.front());
    _queue.pop_front();

    if (ends) {
      _pointer.phase = event.kind == Event::RELEASE ? PointerPhase::ENDED : PointerPhase::CANCELLED;
      return;
    }
    if (event.kind == Event::PRESS && !wasDown) {
      _pointer = {{event.position, event.position}, PointerPhase::BEGAN};
      return;
    }
    if (event.kind == Event::MOVE) {
      _pointer.position = event.position;
      // Measured from the frame's start, so moves to 5 and then 12 from 0 add up to 12.
      _pointer.delta = event.position - before;
      if (wasDown && event.position != before) _pointer.phase = PointerPhase::MOVED;
    } else {
      // A second press while the pointer is down, or a release while it is up, also lands here and
      // has no effect.
      Guarded("input", [&] { DeliverAtOnce(event); });
    }
  }
}

void Input::DeliverAtOnce(const Event& event) {
  if (event.kind == Event::WHEEL) {
    FindControl(Scene::Get().HitTest(_pointer.position), [&](Control& c) { return c.OnWheel(event.notches); });
  } else if (event.kind == Event::TEXT) {
    if (_keyboardFocus) _keyboardFocus->OnText(event.text);
  } else if (event.kind == Event::KEY) {
    _keyboardFocus ? _keyboardFocus->OnKey(event.key) : onKey.Fire(event.key);
  }
}

void Input::OnPressed() {
  _hit = Scene::Get().HitTest(_pointer.position);
  _pressed = ControlAt(_pointer.position);
  _dragOffered = false;
  // Done before `OnPointerDown`, so that the pressed control can take the keyboard there and keep
  // it.
  if (_keyboardFocus != _pressed) SetKeyboardFocus(nullptr);
  if (_pressed) _pressed->OnPointerDown(_pointer);
}

void Input::OnMoved() {
  // Offered once a press, from the node first hit. Travel of 12 by 12 is about 17 and passes; 10
  // by 10 is about 14 and does not.
  if (!_dragOffered && glm::distance(_pointer.position, _pointer.pressPosition) >= DRAG_THRESHOLD) {
    _dragOffered = true;
    _dragged = FindControl(_hit.Get(), [this](Control& control) { return control.OnBeginDrag(_pointer); });
    if (_dragged && _dragged != _pressed) AbandonPress();
  }
  if (_dragged && _dragged->IsRunning()) _dragged->OnDrag(_pointer);
}

void Input::OnReleased() {
  const Handle<Control> pressed = _pressed;
  const Handle<Control> dragged = std::exchange(_dragged, nullptr);
  // Decided before `OnPointerUp` runs, which may change what lies under the pointer.
  const bool clicks = _pointer.phase == PointerPhase::ENDED && pressed.Get() == ControlAt(_pointer.position);
  AbandonPress();
  if (clicks && pressed && pressed->IsRunning()) pressed->OnPointerClick(_pointer);
  if (dragged) dragged->OnEndDrag(_pointer);
}

void Input::AbandonPress() {
  // Cleared before the call, so that a handler that abandons the press again does not get a second
  // `OnPointerUp`.
  if (const auto pressed = std::exchange(_pressed, nullptr)) pressed->OnPointerUp(_pointer);
}

void Input::SetKeyboardFocus(Control* control) {
  const auto before = std::exchange(_keyboardFocus, control);
  if (before && before.Get() != control) before->OnKeyboardFocusLost();
}

}  // namespace loramel
