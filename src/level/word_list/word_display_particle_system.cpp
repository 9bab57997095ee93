/*
 * Spaces petals evenly around the node's slightly enlarged world rectangle, then drops one to
 * three flowers at random points on it. Both walk the same closed run of corners through `along`.
 * Petals take the bound systems in turn, while the flowers share one.
 */
#include "level/word_list/word_display_particle_system.h"

#include <array>

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"

namespace loramel {
namespace {

constexpr int PETALS_PER_LETTER = 2;
constexpr int MIN_FLOWER_COUNT = 1;
constexpr int MAX_FLOWER_COUNT = 3;
constexpr float EXPAND_RATIO = 0.05f;
// Flowers keep this share of an edge away from its corners.
constexpr float CORNER_CLEARANCE = 0.2f;
constexpr int EDGE_COUNT = 4;

}  // namespace

WordDisplayParticleSystem::WordDisplayParticleSystem(Node& node)
    : Component(node),
      _particleSystems(View(node).BindChildren<ParticleSystem>("petals")),
      _singleParticleSystem(View(node).Bind("flowers")) {}

void WordDisplayParticleSystem::EmitFromRect(int letterCount) {
  const int flowerCount = Random::Range(MIN_FLOWER_COUNT, MAX_FLOWER_COUNT + 1);
  const Rect bounds = GetNode().WorldBounds();
  const Vec2 size = bounds.Size() * (1 + EXPAND_RATIO);
  const Vec2 min = bounds.Center() - size / 2.0f;
  // The first corner is repeated, so that edge 3 can read `corners[edge + 1]`.
  const std::array corners{min, min + Vec2(size.x, 0), min + size, min + Vec2(0, size.y), min};
  const auto along = [&](int edge, float fraction) { return Lerp(corners[edge], corners[edge + 1], fraction); };

  const float perimeter = 2 * (size.x + size.y);
  if (perimeter <= 0) return;
  size_t emitted = 0;
  for (int edge = 0; edge < EDGE_COUNT; ++edge) {
    const float share = glm::distance(corners[edge], corners[edge + 1]) / perimeter;
    // Longer edges get more: 5 letters on a rectangle three times as wide as high give 4, 1, 4 and
    // 1 petals.
    const int count = RoundToInt(share * PETALS_PER_LETTER * letterCount);
    for (int i = 0; i < count; ++i) {
      _particleSystems[emitted++ % _particleSystems.size()]->EmitAt(along(edge, (i + 0.5f) / count));
    }
  }

  int edge = Random::Range(0, EDGE_COUNT);
  for (int i = 0; i < flowerCount; ++i) {
    _singleParticleSystem->EmitAt(along(edge, Random::Range(CORNER_CLEARANCE, 1 - CORNER_CLEARANCE)));
    // A step of one to three edges puts each flower on another edge than the one before.
    edge = (edge + Random::Range(1, EDGE_COUNT)) % EDGE_COUNT;
  }
}

}  // namespace loramel
