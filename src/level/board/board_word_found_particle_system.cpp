/*
 * Showers sparks and stars along both long sides of a found word's capsule. Points are chosen in
 * the capsule's own space and then taken to the world, so they follow a word in any direction,
 * while lifetimes depend on world height.
 */
#include "level/board/board_word_found_particle_system.h"

#include "engine/particles/particle_system.h"
#include "engine/templates/view.h"

namespace loramel {
namespace {

constexpr float EXPAND_RATIO = 0.05f;
constexpr float MIN_LIFETIME = 0.4f;
constexpr float MAX_LIFETIME = 0.8f;
// In letters.
constexpr float MAX_JITTER = 0.3f;
// Of the capsule's length, at either end.
constexpr float STAR_MARGIN = 0.2f;

}  // namespace

BoardWordFoundParticleSystem::BoardWordFoundParticleSystem(Node& node)
    : Component(node), _particleSystem(View(node).Bind("sparks")), _singleParticleSystem(View(node).Bind("stars")) {}

void BoardWordFoundParticleSystem::EmitFromRect(const Node& capsule, int wordLength) {
  const Rect local = capsule.LocalRect();
  // Half the ratio goes to each side: a capsule of 400 by 80 becomes 420 by 84.
  const Rect rect{local.min - local.Size() * (EXPAND_RATIO / 2), local.max + local.Size() * (EXPAND_RATIO / 2)};
  // For a slanted capsule this is the upright box around it, whose lower and upper edges set the
  // range of lifetimes.
  const Rect bounds = capsule.WorldTransform().Bounds(rect);
  GetNode().SetWorldPosition(bounds.Center());

  for (const float side : {rect.min.y, rect.max.y}) {
    const auto emit = [&](ParticleSystem& system, float along) {
      const Vec2 point = capsule.ToWorld({Lerp(rect.min.x, rect.max.x, along), side});
      // The higher ones live longer, so the shower dies away from the bottom up.
      system.EmitAt(point, Lerp(MIN_LIFETIME, MAX_LIFETIME, InverseLerp(bounds.min.y, bounds.max.y, point.y)));
    };
    // One spark per letter on each side: for letter 2 of 5 it lies between 0.4 and 0.46 of the
    // length.
    for (int i = 0; i < wordLength; ++i) emit(*_particleSystem, (i + Random::Range(0.0f, MAX_JITTER)) / wordLength);
    emit(*_singleParticleSystem, Random::Range(STAR_MARGIN, 1 - STAR_MARGIN));
  }
}

void BoardWordFoundParticleSystem::Clear() {
  _particleSystem->Clear();
  _singleParticleSystem->Clear();
}

}  // namespace loramel
