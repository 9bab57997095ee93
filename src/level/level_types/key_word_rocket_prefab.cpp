/*
 * Runs the whole flight as one sequence: wait, launch, fly, explode, report back, clear the
 * dimming and destroy the node. A single tween drives UpdateFlight with a time from 0 to 1, which
 * moves the rocket along the curve and turns it gradually towards its heading.
 */
#include "level/level_types/key_word_rocket_prefab.h"

#include "core/services/event_bus.h"
#include "core/utils/bezier.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/render/image.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

// Until the key word's letters have reached the list.
constexpr float LAUNCH_DELAY = 0.4f;
constexpr float FADE_DURATION = 0.25f;
constexpr float FLIGHT_DURATION = 1.5f;
constexpr float FIREWORK_DURATION = 0.7f;
constexpr float FADE_PANEL_TARGET_ALPHA = 0.7f;
constexpr float FADE_PANEL_OUT_DURATION = 0.2f;
constexpr float AFTERGLOW_SECONDS = 1.5f;
constexpr float INITIAL_SCALE = 0.3f;
constexpr float POP_OVERSHOOT = 2;

constexpr float ROTATION_DAMP_SPEED = 18;
// In the second half of the flight the nose leads into the bend.
constexpr float ROTATION_LOOK_AHEAD_START_T = 0.5f;
constexpr float ROTATION_LOOK_AHEAD_T = 0.1f;
constexpr float SHORTEST_HEADING = 0.01f;

}  // namespace

void KeyWordRocketPrefab::Play(Vec2 startWorldPos, Action onComplete) {
  // The curve starts at the given position and goes on through the template's points, all turned
  // into local space because the flight sets local positions.
  _bezierPoints = {GetNode().ToLocal(startWorldPos)};
  for (const auto& point : _view.controlPoints) _bezierPoints.push_back(GetNode().ToLocal(point->WorldPosition()));
  _view.rocket->SetLocalPosition(_bezierPoints.front());
  _view.rocket->SetScale(INITIAL_SCALE);

  const auto fly = [this](float t) { UpdateFlight(t); };
  Sequence(*this)
      .Wait(LAUNCH_DELAY)
      .Call([this] { Launch(); })
      .Append(TweenValue(*this, 0.0f, 1.0f, FLIGHT_DURATION, fly).With(Ease::IN_OUT_QUAD))
      .Join(_view.rocketImage->Fade(1, FADE_DURATION))
      .Join(_view.rocket->ScaleTo(1, FADE_DURATION).With(Ease::OUT_BACK, POP_OVERSHOOT))
      .Join(_view.fadePanel->Fade(FADE_PANEL_TARGET_ALPHA, FADE_DURATION))
      .Call([this] { Explode(); })
      .Wait(FIREWORK_DURATION)
      .Call(std::move(onComplete))
      .Append(_view.fadePanel->Fade(0, FADE_PANEL_OUT_DURATION))
      .Wait(AFTERGLOW_SECONDS - FADE_PANEL_OUT_DURATION)
      .OnComplete([this] { GetNode().Destroy(); });
}

void KeyWordRocketPrefab::Launch() {
  _view.trail->SetEmitting(true);
  _view.trailParticles->Play();
  Fire<KeyWordRocketLaunchSoundEvent>();
}

void KeyWordRocketPrefab::UpdateFlight(float t) {
  Node& rocket = *_view.rocket;
  const Vec2 position = GetBezierPathAtTime(_bezierPoints, t);
  // In the first half the heading is the step since the last frame, so it must be taken before the
  // rocket moves. In the second half it points 0.1 ahead on the curve, held at its end.
  const Vec2 heading = t >= ROTATION_LOOK_AHEAD_START_T
                           ? GetBezierPathAtTime(_bezierPoints, std::min(t + ROTATION_LOOK_AHEAD_T, 1.0f)) - position
                           : position - rocket.LocalPosition();
  rocket.SetLocalPosition(position);
  // A heading this short has no dependable direction, as at t = 1, where the look-ahead point is
  // the position itself; the rocket keeps its rotation.
  if (glm::length(heading) <= SHORTEST_HEADING) return;

  // Takes the shorter way round: from -170 to a heading of 170 the difference of 340 becomes -20.
  const float turn = std::remainder(Degrees(std::atan2(heading.y, heading.x)) - rocket.Rotation(), 360.0f);
  // The exponential makes the turn independent of the frame rate. At 60 frames a second each frame
  // covers 1 - exp(-0.3), about 26% of the turn that is left.
  rocket.SetRotation(rocket.Rotation() + turn * (1 - std::exp(-ROTATION_DAMP_SPEED * Time::Delta())));
}

void KeyWordRocketPrefab::Explode() {
  _view.trail->SetEmitting(false);
  _view.trailParticles->Stop();
  // Only the image is hidden, since the rocket's node still gives the firework its position.
  _view.rocketImage->SetAlpha(0);
  _view.firework->GetNode().SetWorldPosition(_view.rocket->WorldPosition());
  _view.firework->Play();
  Fire<KeyWordRocketExplosionSoundEvent>();
}

}  // namespace loramel
