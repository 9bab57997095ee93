#pragma once

#include "engine/scene/node.h"

namespace loramel {

class ParticleSystem;

// Throws sparks from the two long sides of a found word's capsule.
class BoardWordFoundParticleSystem final : public Component {
 public:
  explicit BoardWordFoundParticleSystem(Node& node);

  // On each side, one spark a letter and one star.
  void EmitFromRect(const Node& capsule, int wordLength);
  void Clear();

 private:
  Handle<ParticleSystem> _particleSystem;
  Handle<ParticleSystem> _singleParticleSystem;
};

}  // namespace loramel
