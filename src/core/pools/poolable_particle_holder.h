#pragma once

#include "core/pools/poolable.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/view.h"

namespace loramel {

// A pooled template whose root is a particle system.
class PoolableParticleHolder final : public IPoolable {
 public:
  using IPoolable::IPoolable;

  Handle<ParticleSystem> pooledParticleSystem = View(GetNode()).Bind("");

 private:
  void Reset() override { pooledParticleSystem->Stop(); }
};

}  // namespace loramel
