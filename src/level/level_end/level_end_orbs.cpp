/*
 * Turns each found word's highlight into one orb, or three when extra orbs are asked for, and
 * sends them off from right to left. Each orb gets its flight data here and then runs by itself,
 * destroying its node after the hit. The handles kept in the list let KillOrbs remove the ones
 * still in flight.
 */
#include "level/level_end/level_end_orbs.h"

#include <algorithm>

#include "core/services/event_bus.h"
#include "engine/base/random.h"
#include "engine/templates/template_library.h"
#include "level/board/color_constants.h"
#include "payloads/feedback.h"
#include "payloads/level.h"

namespace loramel {
namespace {

constexpr int EXTRA_ORBS_PER_WORD = 2;
constexpr float EXTRA_ORBS_DELAY = 0.5f;
constexpr float STAGGER_SECONDS = 0.05f;

}  // namespace

float LevelEndOrbs::Animate(Launch launch) {
  _orbs.clear();
  for (const auto& highlight : launch.highlights) highlight->SetPivot(Vec2(0.5f));
  // Sorts by falling x; words at the same x keep the order they came in.
  std::ranges::stable_sort(launch.highlights, std::greater(),
                           [](const auto& highlight) { return highlight->GetLinePositionWorld().x; });

  // With extra orbs, the first three words set off after 0.5, 0.55 and 0.6 seconds; without them,
  // after 0, 0.05 and 0.1.
  const float baseDelay = launch.withExtraOrbs ? EXTRA_ORBS_DELAY : 0;
  const int count = static_cast<int>(launch.highlights.size());
  for (int i = 0; i < count; ++i) {
    WordHighlight& highlight = *launch.highlights[i];
    LevelToMenuOrbHolder::Flight flight{.controlPoints = launch.controlPoints,
                                        .transitionCanvas = launch.transitionCanvas,
                                        .highlightSize = highlight.GetHighlightTransformData().lineRectSize,
                                        .glowColor = highlight.HighlightColor(),
                                        .firstStage = launch.firstStage,
                                        .movementDelay = baseDelay + STAGGER_SECONDS * i};
    LevelToMenuOrbHolder& orb = CreateOrb(highlight);
    // The flight is copied, since the extra orbs reuse it with another colour and a bigger shake.
    // They get no arrival action, so four words report indices 0 to 3 of 4 even with twelve orbs.
    orb.Animate(flight, [count, i] { Fire(LevelToMenuParticleAnimationEndEvent{count, i}); });
    if (launch.withExtraOrbs) {
      flight.glowColor = ColorConstants::GetSwipeColor(i);
      flight.forceBiggerShake = true;
      for (int extra = 0; extra < EXTRA_ORBS_PER_WORD; ++extra) CreateOrb(highlight).Animate(flight);
    }
    highlight.PlayShrinkAnimation(0, LevelToMenuOrbHolder::SHRINK_SECONDS, orb.OrbImageSize(),
                                  Random::Range(launch.band.x, launch.band.y));
  }
  Fire<LevelEndOrbsAppearSoundEvent>();
  // Leaves the stagger out, so the time is the same for one word or twenty.
  return baseDelay + LevelToMenuOrbHolder::SHRINK_SECONDS;
}

void LevelEndOrbs::KillOrbs() {
  // The list is emptied before any node is destroyed, and orbs that have already ended their
  // flight are skipped.
  for (const auto& orb : std::exchange(_orbs, {})) {
    if (orb) orb->GetNode().Destroy();
  }
}

LevelToMenuOrbHolder& LevelEndOrbs::CreateOrb(const WordHighlight& highlight) {
  auto& orb = Instantiate<LevelToMenuOrbHolder>(LevelToMenuOrbHolder::TEMPLATE, highlight.Holder());
  orb.GetNode().SetWorldPosition(highlight.GetLinePositionWorld());
  _orbs.emplace_back(orb);
  return orb;
}

}  // namespace loramel
