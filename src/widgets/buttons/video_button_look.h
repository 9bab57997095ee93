#pragma once

#include "core/ui/devad_button.h"

namespace loramel {

// Greys a green button while no rewarded video is ready. It stays pressable, so that the player can be told why
// nothing plays.
class VideoButtonLook final : public Component {
 public:
  explicit VideoButtonLook(Node& node);

  // It follows each video that loads by itself.
  void Refresh();

 private:
  Handle<DevadButton> _button;
};

}  // namespace loramel
