#pragma once

#include <deque>
#include <string>

#include "engine/base/current.h"
#include "engine/base/signal.h"
#include "engine/input/control.h"

namespace loramel {

enum class PointerPhase { NONE, BEGAN, MOVED, STATIONARY, ENDED, CANCELLED };

// The one pointer, mouse or finger, as it is in this frame.
struct Pointer : PointerEvent {
  PointerPhase phase = PointerPhase::NONE;

  bool IsDown() const {
    return phase == PointerPhase::BEGAN || phase == PointerPhase::MOVED || phase == PointerPhase::STATIONARY;
  }
};

// Takes the window's input, or a test's, and hands it to controls and to code that polls the pointer.
//
// However quick a gesture is, its press, its movement and its release are seen in different frames.
class Input : public Current<Input> {
 public:
  static const Pointer& GetPointer() { return Get()._pointer; }

  // Positions are in world space. Each waits for the next `Step`.
  void Press(Vec2 position) { _queue.push_back({Event::PRESS, position}); }
  void MoveTo(Vec2 position) { _queue.push_back({Event::MOVE, position}); }
  void Release(Vec2 position);
  // Ends a press without a click, as when the window loses focus.
  void Cancel() { _queue.push_back({Event::CANCEL}); }
  void Wheel(float notches) { _queue.push_back({.kind = Event::WHEEL, .notches = notches}); }
  void Type(std::string utf8) { _queue.push_back({.kind = Event::TEXT, .text = std::move(utf8)}); }
  void PressKey(Key key) { _queue.push_back({.kind = Event::KEY, .key = key}); }

  void Step();
  bool IsIdle() const { return _queue.empty() && _pointer.phase == PointerPhase::NONE; }

  // Lets go of the pressed control without a click. For a polled gesture that has turned out to be a drag.
  void AbandonPress();

  // A press anywhere else takes the keyboard away again.
  void SetKeyboardFocus(Control* control);
  Control* KeyboardFocus() const { return _keyboardFocus.Get(); }
  // Keys that are pressed while no control has the keyboard.
  Signal<Key> onKey;

  // The control that a press there would reach.
  static Control* ControlAt(Vec2 position);

 private:
  struct Event {
    enum Kind { PRESS, MOVE, RELEASE, CANCEL, WHEEL, TEXT, KEY } kind;
    Vec2 position{0};
    float notches = 0;
    Key key{};
    std::string text;
  };

  void TakeEvents();
  void DeliverAtOnce(const Event& event);
  void OnPressed();
  void OnMoved();
  void OnReleased();

  std::deque<Event> _queue;
  Pointer _pointer;
  Handle<Node> _hit;
  Handle<Control> _pressed;
  Handle<Control> _dragged;
  Handle<Control> _keyboardFocus;
  bool _dragOffered = false;
};

}  // namespace loramel
