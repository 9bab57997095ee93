#pragma once

#include "engine/templates/view.h"

namespace loramel {

class ParticleSystem;

// Scatters petals and a few blossoms along the outline of its node, which is made from "Level/WordList/Particles".
class WordDisplayParticleSystem final : public Component {
 public:
  explicit WordDisplayParticleSystem(Node& node);

  // About two petals for each letter.
  void EmitFromRect(int letterCount);

 private:
  std::vector<Handle<ParticleSystem>> _particleSystems;
  Handle<ParticleSystem> _singleParticleSystem;
};

}  // namespace loramel
