#pragma once

#include "engine/input/button.h"
#include "engine/templates/view.h"

namespace loramel {

// Brings the template "Tools/Boards/CheckBox" to life. `onClick` fires after the tick has changed.
class CheckBox final : public Button {
 public:
  explicit CheckBox(Node& node) : Button(node), _tick(View(node).Bind("tick")) {
    onClick.Subscribe(*this, [this] { SetOn(!IsOn()); });
  }

  bool IsOn() const { return _tick->IsActiveSelf(); }
  void SetOn(bool on) { _tick->SetActive(on); }

 private:
  Handle<Node> _tick;
};

}  // namespace loramel
