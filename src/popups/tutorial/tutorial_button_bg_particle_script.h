#pragma once

#include "engine/scene/node.h"

namespace loramel {

// The light behind a tutorial's target. It is a child of the target, so it outlasts the tutorial while it dies down.
class TutorialButtonBgParticleScript final : public Component {
 public:
  using Component::Component;

  static TutorialButtonBgParticleScript& PlayBehind(Node& target, float scale);
  // Drops behind the screen, and is gone with its last particle.
  void TutorialClosed();
};

}  // namespace loramel
