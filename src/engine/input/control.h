#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace loramel {

// Positions are in world space.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  // Since the frame before.
  Vec2 delta{0};
};

enum class Key { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER, ESCAPE, TAB, F12 };

// A component that answers the pointer on its node's rectangle, and on any descendant that catches the pointer.
//
// A press goes to the nearest control at or above the node that was hit. Once the pointer has travelled a little, the
// nearest control that wants the drag takes it; when that is another one, the press ends there without a click.
class Control : public Component {
 public:
  explicit Control(Node& node) : Component(node) { node.SetCatchesPointer(true); }

  // Its own switch and that of every canvas group above it. Hooks are called either way and ask for themselves.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { _interactable = interactable; }

 protected:
  friend class Input;

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After `OnPointerUp`, when the pointer is released over the control that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

  // Answers whether it takes the drag.
  virtual bool OnBeginDrag(const PointerEvent&) { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Notches of the mouse wheel, positive away from the player. Answers whether it took them.
  virtual bool OnWheel(float /*notches*/) { return false; }

  // While it has the keyboard (`Input::SetKeyboardFocus`). Pasting arrives as typed text.
  virtual void OnText(std::string_view /*utf8*/) {}
  virtual void OnKey(Key) {}
  virtual void OnKeyboardFocusLost() {}

 private:
  bool _interactable = true;
};

}  // namespace loramel
