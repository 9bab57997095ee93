/*
 * Simulates and draws particles. Play sets the clock, and each late update then moves the living
 * particles and lets the emitter spawn new ones, until nothing plays or lives and updates are
 * switched off. Emit and EmitAt spawn without the emitter and switch updates on again. Positions
 * are in node space or, with worldSpace, in world space; spawning and drawing must agree on which.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/time.h"
#include "engine/render/painter.h"

namespace loramel {
namespace {

constexpr float SIMULATION_STEP = 1 / 30.0f;
// Keeps the loop in RunEmitter finite when the duration is 0, and gives a burst at time 0 a span
// to fall into.
constexpr float SHORTEST_ROUND = 0.01f;

int PickIndex(size_t count) { return count > 1 ? Random::Range(0, static_cast<int>(count)) : 0; }

Vec2 PickOnEdge(const Rect& rect) {
  // Walks half the outline, and a coin toss picks the side or its opposite, so long sides get
  // proportionally more points. On a 30 by 10 rectangle, 35 lands on a vertical side, 5 above the
  // bottom.
  const float along = Random::Range(0.0f, rect.Width() + rect.Height());
  const Vec2 side = Random::Range(0, 2) == 0 ? rect.min : rect.max;
  return along < rect.Width() ? Vec2(rect.min.x + along, side.y) : Vec2(side.x, rect.min.y + along - rect.Width());
}

float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

}  // namespace

void ParticleSystem::SetSprite(SpritePtr sprite) {
  settings.sprites = {std::move(sprite)};
  MarkDirty();
}

void ParticleSystem::Play(Reach reach) {
  for (ParticleSystem* system : Systems(reach)) system->Start();
}

void ParticleSystem::Stop(Reach reach) {
  // Living particles are left to finish, so IsActive stays true until the last one dies.
  for (ParticleSystem* system : Systems(reach)) system->_playing = false;
}

void ParticleSystem::Clear(Reach reach) {
  for (ParticleSystem* system : Systems(reach)) {
    if (!system->_particles.empty()) system->MarkDirty();
    system->_particles.clear();
  }
}

void ParticleSystem::StopAndClear(Reach reach) {
  Stop(reach);
  Clear(reach);
}

bool ParticleSystem::IsActive(Reach reach) const {
  return std::ranges::any_of(Systems(reach), [](auto* system) { return system->_playing || system->ParticleCount(); });
}

void ParticleSystem::Emit(int count) {
  for (; count > 0; --count) {
    const Vec2 point = PickBirthplace();
    // Both forms of the point are handed over, and Spawn keeps the one that suits worldSpace.
    Spawn(point, GetNode().ToWorld(point), settings.lifetime.Pick());
  }
}

void ParticleSystem::EmitAt(Vec2 worldPoint, std::optional<float> lifetime) {
  Spawn(GetNode().ToLocal(worldPoint), worldPoint, lifetime ? *lifetime : settings.lifetime.Pick());
}

void ParticleSystem::Simulate(float seconds) {
  // Small steps keep motion and emission fine-grained: 0.05 seconds becomes one step of 1/30 and
  // one of 1/60.
  for (; seconds > 0; seconds -= SIMULATION_STEP) Step(std::min(seconds, SIMULATION_STEP));
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Start();
}

void ParticleSystem::OnLateUpdate(float deltaTime) {
  // Warming up waits for the first frame, by when the node has its place and its size.
  if (_playing && settings.prewarm && std::exchange(_cold, false)) Simulate(LongestLifetime());
  if (deltaTime > 0) Step(deltaTime);
  // Start and Spawn switch updates back on.
  if (!_playing && _particles.empty()) SetWantsUpdates(false);
}

std::vector<ParticleSystem*> ParticleSystem::Systems(Reach reach) const {
  // The cast lets the const IsActive share this helper; it only reads through the pointers.
  if (reach == Reach::SELF) return {const_cast<ParticleSystem*>(this)};
  return GetNode().GetInSubtree<ParticleSystem>();
}

void ParticleSystem::Start() {
  // Playing a running loop again changes nothing, whereas a running single round starts over.
  if (_playing && settings.loop) return;
  _playing = true;
  // Prewarming applies only when no particles are left from an earlier run.
  _cold = _particles.empty();
  // A negative clock is the delay: nothing is emitted until it reaches 0.
  _clock = -settings.delay;
  _owed = 0;
  SetWantsUpdates(true);
}

void ParticleSystem::Step(float seconds) {
  // Marked before moving, because Move may erase the last particles and their disappearance needs
  // a redraw too.
  if (!_particles.empty()) MarkDirty();
  Move(seconds);
  // Emitting comes after moving, so new particles do not age in the step that creates them.
  RunEmitter(seconds);
}

void ParticleSystem::Move(float seconds) {
  // Exponential decay does not depend on how time is cut up: two half steps keep as much speed as
  // one whole step.
  const float speedKept = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2(0, settings.gravity * seconds)) * speedKept;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
  // An endless emitter is decoration: it pauses while the game rests, and what it made dies out.
  if (settings.loop && Time::IsResting()) return;
  const float duration = std::max(settings.duration, SHORTEST_ROUND);
  float from = _clock;
  _clock += seconds;
  // Each pass covers one round's part of the step. With a looping duration of 1, a step from 0.95
  // to 1.05 covers 0.95 to 1, then 0 to 0.05. Bursts include the start of a span and exclude its
  // end, so none fires twice at a seam.
  while (_playing) {
    const float to = std::min(_clock, duration);
    for (const ParticleSettings::Burst& burst : settings.bursts) {
      if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    // Time before 0 is delay and earns nothing. Fractions carry over: at 10 a second, a step of
    // 0.05 owes half a particle, and the next one completes it.
    _owed += settings.rate * std::max(to - std::max(from, 0.0f), 0.0f);
    Emit(FloorToInt(_owed));
    _owed -= std::floor(_owed);
    if (_clock < duration) break;
    _playing = settings.loop;
    _clock -= duration;
    from = 0;
  }
}

Vec2 ParticleSystem::PickBirthplace() const {
  const Rect rect = GetNode().LocalRect();
  switch (settings.shape) {
    case EmitterShape::POINT: break;
    case EmitterShape::ELLIPSE: return rect.Center() + Random::InsideUnitCircle() * rect.Size() / 2.0f;
    case EmitterShape::ELLIPSE_EDGE:
      return rect.Center() + UnitVector(Random::Range(0.0f, 360.0f)) * rect.Size() / 2.0f;
    case EmitterShape::RECT: return rect.min + rect.Size() * Vec2{Random::Value(), Random::Value()};
    case EmitterShape::RECT_EDGE: return PickOnEdge(rect);
  }
  return Vec2(0);
}

void ParticleSystem::Spawn(Vec2 localPoint, Vec2 worldPoint, float lifetime) {
  // At the limit new particles are dropped; older ones are not replaced.
  if (ParticleCount() >= settings.maxParticles || lifetime <= 0) return;
  const float aim = settings.outward ? AngleOf(localPoint - GetNode().LocalRect().Center()) : settings.direction;
  // The spread is centred on the aim: direction 90 with spread 60 gives angles from 60 to 120.
  const Vec2 direction = UnitVector(aim + Random::Range(-0.5f, 0.5f) * settings.spread);
  Particle particle{.position = localPoint,
                    .velocity = direction * settings.speed.Pick(),
                    .lifetime = lifetime,
                    .size = settings.size.Pick(),
                    .rotation = settings.rotation.Pick(),
                    .spin = settings.spin.Pick(),
                    .tumble = settings.tumble.Pick(),
                    .phase = Random::Range(0.0f, 2 * PI),
                    .color = settings.colors.at(PickIndex(settings.colors.size())),
                    .sprite = PickIndex(settings.sprites.size())};
  // Velocity and size are converted once, at birth, because Draw then uses an identity transform
  // and later changes to the node must not affect the particle.
  if (settings.worldSpace) {
    const Affine& toWorld = GetNode().WorldTransform();
    particle.position = worldPoint;
    particle.velocity = toWorld.ApplyToVector(particle.velocity);
    particle.size *= glm::length(toWorld.xAxis);
  }
  _particles.push_back(particle);
  SetWantsUpdates(true);
  MarkDirty();
}

void ParticleSystem::Draw(Painter& painter) {
  painter.SetMaterial({.additive = settings.additive});
  const Affine space = settings.worldSpace ? Affine() : GetNode().WorldTransform();
  for (const Particle& particle : _particles) DrawParticle(painter, space, particle);
}

void ParticleSystem::DrawParticle(Painter& painter, const Affine& space, const Particle& particle) const {
  const float progress = particle.age / particle.lifetime;
  const Sprite* sprite =
      settings.sprites.empty() ? nullptr : settings.sprites[particle.sprite % settings.sprites.size()].get();
  Color color = GetColor() * particle.color * settings.colorOverLife.At(progress);
  color.a *= settings.alphaOverLife.At(progress);

  Vec2 half(particle.size * settings.sizeOverLife.At(progress) / 2);
  if (half.x <= 0 || color.a <= 0) return;
  // The height follows the picture's proportions: size 40 with a 64 by 32 sprite gives halves of
  // 20 and 10.
  if (sprite) half.y *= sprite->size.y / sprite->size.x;
  // Squashing the height imitates a turn in depth. The random phase keeps particles from tumbling
  // in unison.
  if (particle.tumble != 0) half.y *= std::abs(std::cos(particle.phase + Radians(particle.tumble * particle.age)));
  const float swing = std::sin(particle.phase + 2 * PI * settings.swayFrequency * particle.age);
  // Subtracting the swing at age 0 makes the sway start at zero, so a particle appears exactly at
  // its birthplace.
  const Vec2 position = particle.position + Vec2(settings.sway * (swing - std::sin(particle.phase)), 0);
  // Facing the motion replaces the spin, but the particle's starting rotation is still added.
  const float turn = settings.faceMotion ? AngleOf(particle.velocity) : particle.spin * particle.age;
  painter.SetTransform(space * Affine::From(position, particle.rotation + turn, Vec2(1)));

  if (!sprite) return painter.Fill({-half, half}, color);
  // A particle's picture ends in transparency, so it can do without the smoothed edges that `Picture` pays for.
  painter.Polygon(sprite, std::array<Painter::Corner, 4>{{{-half, {0, 1}, color},
                                                          {{-half.x, half.y}, {0, 0}, color},
                                                          {half, {1, 0}, color},
                                                          {{half.x, -half.y}, {1, 1}, color}}});
}

}  // namespace loramel
