#pragma once

#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

// The face of the button under the wheel: it offers a free spin or one for a video, or counts down to tomorrow's. Its
// row of dots shows the spins that are left.
class SpinWheelSpinButton final : public Component {
 public:
  explicit SpinWheelSpinButton(Node& node) : Component(node), _view(node) {}

  // A dot for each of the day's spins, as many as the row can show.
  void SetIndicatorCount(int count);
  // Grey when a press cannot start a spin: none is left, it needs a video and there is no network, or one is under way.
  void Refresh(bool isSpinning);
  // The dots blink red.
  void PlayWarning();

 private:
  struct Parts : View {
    using View::View;
    Handle<DevadButton> button = Bind("");
    Handle<Text> timerText = Bind("timerText");
    Handle<Node> indicatorParent = Bind("indicators");
  };
  struct SpinWheelSpinButtonIndicator : View {
    using View::View;
    Handle<Image> active = Bind("active");
    Handle<Image> warning = Bind("warning");
  };

  Parts _view;
  std::vector<SpinWheelSpinButtonIndicator> _indicators;
  int _spinCount = 0;
};

}  // namespace loramel
