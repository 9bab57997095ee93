#include "level/level_end/level_to_menu_orb_holder.h"

#include "core/utils/bezier.h"
#include "engine/base/random.h"

namespace loramel {
namespace {

// The sizes at which the orb and its glow are drawn.
constexpr float ORIGINAL_SIZE = 200;
constexpr float ORIGINAL_GLOW_SIZE = 484;
constexpr float SMALLEST_SIZE = 75;
constexpr float LARGEST_SIZE = 90;
constexpr float GLOW_MARGIN = 108;

constexpr float DRIFT_SECONDS = 5;
constexpr float FIRST_STAGE_DRIFT = 100;
constexpr float NORMAL_DRIFT = 200;
constexpr float BIGGER_DRIFT = 300;

constexpr float BODY_APPEAR_SECONDS = 0.1f;
constexpr float TRAIL_ALPHA = 200 / 255.0f;
// The trail flares as the glow comes up, and has all but died away when the orb sets off.
constexpr float TRAIL_FLARE_SECONDS = 1;
constexpr int CURVE_STEPS = 100;
constexpr float MOVEMENT_SECONDS = 0.75f;
constexpr float ARRIVAL_ALPHA = 0.2f;
constexpr float HIT_ALPHA = 0.5f;
constexpr float HIT_SECONDS = 0.2f;

}  // namespace

LevelToMenuOrbHolder::LevelToMenuOrbHolder(Node& node) : Component(node), _view(node) {
  const Vec2 size(Random::Range(SMALLEST_SIZE, LARGEST_SIZE));
  _view.body->SetSize(size);
  _view.hitEffectImage->GetNode().SetSize(size);
}

void LevelToMenuOrbHolder::Animate(Flight flight, Action onArrival) {
  _flight = std::move(flight);
  _view.trailRenderer->SetColor(_flight.glowColor.WithAlpha(TRAIL_ALPHA));
  _view.iconGlowImage->SetColor(_flight.glowColor.WithAlpha(0));
  _view.hitEffectImage->SetColor(_flight.glowColor.WithAlpha(0));
  SetGlowSize(_flight.highlightSize + GLOW_MARGIN);
  StartRoutine(*this, Live(std::move(onArrival)));
}

Routine LevelToMenuOrbHolder::Live(Action onArrival) {
  co_await CreationAnimation();
  GetNode().SetParent(*_flight.transitionCanvas, Keep::WORLD);
  co_await MovementAnimation();
  Invoke(onArrival);
  co_await HitAnimation();
  GetNode().Destroy();
}

// The glow is a capsule whose ends stay round at any size.
void LevelToMenuOrbHolder::SetGlowSize(Vec2 size) {
  _view.iconGlowImage->GetNode().SetSize(size);
  _view.iconGlowImage->SetPixelsPerUnitMultiplier(ORIGINAL_GLOW_SIZE / size.y);
}

Tween LevelToMenuOrbHolder::CreationAnimation() {
  const Vec2 finalGlowSize = OrbImageSize() / ORIGINAL_SIZE * ORIGINAL_GLOW_SIZE;
  const auto setGlowSize = [this](Vec2 size) { SetGlowSize(size); };
  return Sequence(*this)
      .Append(TweenValue(*this, _view.iconGlowImage->GetNode().Size(), finalGlowSize, SHRINK_SECONDS / 2, setGlowSize))
      .Insert(SHRINK_SECONDS / 3, _view.iconGlowImage->Fade(1, SHRINK_SECONDS))
      .CallAt(SHRINK_SECONDS / 3, [this] { FlareTrail(); })
      .Insert(SHRINK_SECONDS / 2, _view.iconImage->Fade(1, BODY_APPEAR_SECONDS))
      .CallAt(SHRINK_SECONDS / 2, [this] { Drift(); });
}

// The last of it fades in the first moments of the flight, so it runs by itself rather than hold the orb back.
void LevelToMenuOrbHolder::FlareTrail() {
  TweenValue(*this, 1.0f, 0.0f, TRAIL_FLARE_SECONDS, [this](float alpha) { _view.trailRenderer->SetAlpha(alpha); });
}

// One slow swing of a shake, which is never over before the orb arrives.
void LevelToMenuOrbHolder::Drift() {
  const float reach = _flight.forceBiggerShake ? BIGGER_DRIFT : _flight.firstStage ? FIRST_STAGE_DRIFT : NORMAL_DRIFT;
  _view.body->ShakePosition(Vec2(reach), DRIFT_SECONDS, /*vibrato=*/0, /*randomness=*/90, /*fadeOut=*/false);
}

Tween LevelToMenuOrbHolder::MovementAnimation() {
  std::vector<Vec2> curve = _flight.controlPoints;
  curve.insert(curve.begin(), GetNode().WorldPosition());
  return Sequence(*this)
      .Wait(_flight.movementDelay)
      .Call([this] {
        if (!_flight.forceBiggerShake) return;
        _view.body->KillTweens();
        _view.body->Move(Vec2(0), 2 * MOVEMENT_SECONDS);
      })
      .Append(GetNode().FollowWorldPath(GetBezierPath(curve, 1.0f / CURVE_STEPS), MOVEMENT_SECONDS).With(Ease::IN_QUAD))
      .Join(_view.iconGlowImage->Fade(ARRIVAL_ALPHA, MOVEMENT_SECONDS).With(Ease::IN_CUBIC))
      .Join(_view.iconImage->Fade(ARRIVAL_ALPHA, MOVEMENT_SECONDS).With(Ease::IN_CIRC))
      .Join(_view.trailRenderer->Fade(ARRIVAL_ALPHA, MOVEMENT_SECONDS).With(Ease::IN_CIRC));
}

Tween LevelToMenuOrbHolder::HitAnimation() {
  _view.body->KillTweens();
  _view.hitEffectImage->SetAlpha(HIT_ALPHA);
  return Sequence(*this)
      .Append(_view.hitEffectImage->GetNode().Resize(2.0f * OrbImageSize(), HIT_SECONDS))
      .Join(_view.hitEffectImage->Fade(0, HIT_SECONDS))
      .Join(_view.iconImage->Fade(0, HIT_SECONDS))
      .Join(_view.trailRenderer->Fade(0, HIT_SECONDS))
      .Insert(HIT_SECONDS / 2, _view.iconGlowImage->Fade(0, HIT_SECONDS / 2));
}

}  // namespace loramel
