#pragma once

#include "engine/base/signal.h"
#include "engine/input/control.h"

namespace loramel {

// A control that reports clicks and has no look or sound of its own.
class Button : public Control {
 public:
  using Control::Control;

  Signal<> onClick;

 protected:
  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Fire();
  }
};

}  // namespace loramel
