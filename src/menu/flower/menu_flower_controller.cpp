/*
 * Carries out the home flower's visible changes: its picture, its particles, the percentage on the
 * tab and the two leaps. One tween holds the count and another the current leap, so both can be
 * finished early when the page is left or the next flower moves in. Progress has to be set before
 * a count starts, because the count runs between the two stored percentages. Both leaps crouch
 * first and then share the same hop, and they report back through the action handed in, at a fixed
 * time and not at their end.
 */
#include "menu/flower/menu_flower_controller.h"

#include "core/services/event_bus.h"
#include "engine/scene/sorting_override.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float COUNT_DELAY = 0.1f;
constexpr float COUNT_SECONDS = 1;

// The flower crouches, springs up and rocks as it lands.
struct Leap {
  Vec2 crouch;
  float crouchSeconds;
  float height;
  float tilt;
};
constexpr Leap STAGE_UP{{0.99f, 0.98f}, 0.8f, 0.5f * WORLD_UNIT, 1};
constexpr Leap CLAIM{{0.985f, 0.97f}, 1.25f, 0.6f * WORLD_UNIT, 1.25f};
constexpr float SPRING_SECONDS = 0.25f;
constexpr float HOP_SECONDS = 0.3f;
constexpr float ROCK_SECONDS = 0.1f;
constexpr float REBOUND_HEIGHT = 0.1f * WORLD_UNIT;
constexpr float REBOUND_SECONDS = 0.2f;
constexpr float COLLECT_PANEL_AT = 1.2f;
constexpr int ORDER_ABOVE_PANEL = 50;

constexpr Vec2 SPROUT_GLIMMER_POSITION{0, -120};
constexpr Vec2 SPROUT_GLIMMER_SIZE = Vec2(3, 3.5f) * WORLD_UNIT;
constexpr Vec2 GLIMMER_SIZE = Vec2(7, 6) * WORLD_UNIT;

// An empty section gives 0 instead of dividing by zero, and a count below zero is raised to 0. For
// example, 1 of 3 gives 33.
int Percent(int passed, int total) {
  return total > 0 ? RoundToInt(static_cast<float>(std::max(passed, 0) * 100) / static_cast<float>(total)) : 0;
}

}  // namespace

void MenuFlowerController::SetFlowerImageSprite(SpritePtr sprite) {
  view.flowerImage->SetEnabled(sprite != nullptr);
  view.flowerImage->SetSprite(std::move(sprite));
}

void MenuFlowerController::SetParticleSprites(const SpritePtr& petal, const SpritePtr& blossom) {
  // The sprites are taken as a pair: if either is missing, the particles keep the ones they had.
  if (!petal || !blossom) return;
  view.stageUpBurst->SetSprite(petal);
  view.woundUpSectionComplete->SetSprite(petal);
  view.blossomBurst->SetSprite(blossom);
}

void MenuFlowerController::SetGlimmerShape(bool isSprout) {
  Node& glimmer = view.glimmer->GetNode();
  glimmer.SetPosition(isSprout ? SPROUT_GLIMMER_POSITION : Vec2(0));
  glimmer.SetSize(isSprout ? SPROUT_GLIMMER_SIZE : GLIMMER_SIZE);
}

void MenuFlowerController::SetProgressData(const SectionProgressData& data, bool levelEnd) {
  // With 5 of 20 levels passed after a level, the tab starts at 20 and counts to 25. Without a
  // level end both values are 25, and with none passed the -1 is raised to 0 in `Percent`.
  _initialProgress = Percent(data.passedLevelCount - (levelEnd ? 1 : 0), data.totalLevelCount);
  _lastProgress = Percent(data.passedLevelCount, data.totalLevelCount);
  ShowProgress(_initialProgress);
}

void MenuFlowerController::FirstOrbHit() {
  view.infoButton->Show();
  _count.Kill();
  // The tab stays out until the count is done, 0.1 + 1 = 1.1 seconds after the first orb.
  _count = TweenValue(*this, _initialProgress, _lastProgress, COUNT_SECONDS, [this](int now) { ShowProgress(now); })
               .With(Ease::OUT_CUBIC)
               .After(COUNT_DELAY)
               .OnComplete([this] { view.infoButton->Hide(); });
}

void MenuFlowerController::SetLastProgressInstant() {
  // The stopped count can no longer hide the tab at its end, so that is done here.
  _count.Kill();
  ShowProgress(_lastProgress);
  view.infoButton->Hide();
}

void MenuFlowerController::PlayStageUpAnimation(SpritePtr sprite, Action onComplete, float delay) {
  // The last orb may still be scaling the flower, which would fight with the crouch.
  Flower().KillTweens();
  // Runs at the bottom of the crouch, so the picture changes just as the burst goes off and the
  // flower springs up.
  const auto grow = [this, sprite] {
    SetFlowerImageSprite(sprite);
    view.stageUpBurst->Play();
    Fire<FlowerStageUpShakeEvent>();
    Fire<FlowerStageUpSoundEvent>();
  };
  // Without a delay, `onComplete` runs at 0.8 + 0.25 = 1.05 seconds. The flower is back to full
  // size by then, but its hop goes on until 0.8 + 0.5 = 1.3.
  _stageUpTween = Sequence(*this)
                      .Wait(delay)
                      .Call([this] { view.woundUp->Play(); })
                      .Append(Flower().ScaleTo(STAGE_UP.crouch, STAGE_UP.crouchSeconds).With(Ease::IN_BACK))
                      .Call(grow)
                      .Append(Hop(STAGE_UP.height, STAGE_UP.tilt))
                      .CallAt(delay + STAGE_UP.crouchSeconds + SPRING_SECONDS, std::move(onComplete));
}

void MenuFlowerController::PlayClaimFlowerAnimation(Action openAction) {
  Flower().KillTweens();
  Fire<FlowerClaimSoundEvent>();
  view.woundUpSectionComplete->Play();
  // `openAction` runs at 1.2 seconds, shortly before the crouch ends at 1.25, so the leap itself
  // plays while the panel is opening.
  _stageUpTween = Sequence(*this)
                      .Append(Flower().ScaleTo(CLAIM.crouch, CLAIM.crouchSeconds).With(Ease::IN_BACK))
                      .Call([] { Fire<FlowerClaimShakeEvent>(); })
                      .Append(Hop(CLAIM.height, CLAIM.tilt))
                      .CallAt(COLLECT_PANEL_AT, std::move(openAction));
}

Sequence MenuFlowerController::Hop(float height, float tilt) const {
  Node& flower = Flower();
  // Read once, while the flower stands still, so that both jumps come down on the same spot. The
  // rocking takes 0.1 + 0.2 + 0.1 = 0.4 seconds beside the jumps' 0.3 + 0.2 = 0.5.
  const Vec2 ground = flower.Position();
  return Sequence(*this)
      .Append(flower.RotateTo(tilt, ROCK_SECONDS))
      .Append(flower.RotateTo(-tilt, 2 * ROCK_SECONDS))
      .Append(flower.RotateTo(0, ROCK_SECONDS))
      .Insert(0, flower.ScaleTo(1, SPRING_SECONDS).With(Ease::OUT_BACK))
      .Insert(0, flower.Jump(ground, height, 1, HOP_SECONDS).With(Ease::LINEAR))
      .Insert(HOP_SECONDS, flower.Jump(ground, REBOUND_HEIGHT, 1, REBOUND_SECONDS).With(Ease::LINEAR));
}

void MenuFlowerController::SetupFlowerForAnimations() {
  // May be called repeatedly: a flower that is already lifted keeps its override.
  if (!GetNode().Get<SortingOverride>()) GetNode().Add<SortingOverride>(SortingLayer::PANEL, ORDER_ABOVE_PANEL);
}

void MenuFlowerController::ResetFlowerImage() {
  // Has to come before the reset to 0, since completing a running count writes its final
  // percentage to the tab.
  KillRunningAnimations();
  ShowProgress(0);
  if (auto* lift = GetNode().Get<SortingOverride>()) lift->Remove();
}

void MenuFlowerController::KillRunningAnimations() {
  // Completed and not killed, so that the flower isn't left in the middle of a crouch or hop.
  _stageUpTween.Complete(Callbacks::END_ONLY);
  _count.Complete();
  // The loop already visits each system in the subtree, so each needs to clear only itself.
  for (ParticleSystem* particles : GetNode().GetInSubtree<ParticleSystem>()) particles->StopAndClear(Reach::SELF);
}

}  // namespace loramel
