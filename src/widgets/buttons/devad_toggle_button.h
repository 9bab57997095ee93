#pragma once

#include "core/ui/devad_button.h"
#include "engine/scene/graphic.h"
#include "engine/templates/view.h"

namespace loramel {

// The on/off switch, attached to a `Shared/Toggle`. A tap or a long drag only asks its owner to flip the value; the
// owner then tells it what to show.
class DevadToggleButton final : public DevadButton {
 public:
  explicit DevadToggleButton(Node& node) : DevadButton(node), _view(node) {}

  void Initialize(bool state, Action onClickAction);
  void SetButtonStateInstant(bool state);
  void ToggleWithAnimation(bool enabling);
  bool IsOn() const { return _toggleState; }

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> knob = Bind("icon");
    std::vector<Handle<Graphic>> shownWhenOn{Bind("onBackground"), Bind("onLabel")};
    std::vector<Handle<Graphic>> shownWhenOff{Bind("offBackground"), Bind("offLabel")};
  };

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  bool OnBeginDrag(const PointerEvent&) override { return true; }
  void OnDrag(const PointerEvent& pointer) override;

  void Clicked();
  void ShowFaces(bool state);

  Parts _view;
  Action _onClickAction;
  Tween _animation;
  bool _toggleState = true;
  // In drag events; those to the left count down.
  int _dragDistance = 0;
  bool _hasDragClicked = false;
};

}  // namespace loramel
