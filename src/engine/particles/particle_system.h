#pragma once

#include <optional>

#include "engine/particles/particle_settings.h"
#include "engine/scene/graphic.h"

namespace loramel {

// Whether a command also reaches the particle systems on the nodes below, which make up one effect with this one.
enum class Reach { WITH_CHILDREN, SELF };

// Emits, moves and draws particles, tinted by its colour. Hiding it stops and clears it. It costs nothing while idle.
class ParticleSystem final : public Graphic {
 public:
  explicit ParticleSystem(Node& node, ParticleSettings settings = {}) : Graphic(node), settings(std::move(settings)) {}

  // Free to change at any time. Living particles keep what they drew at birth.
  ParticleSettings settings;
  void SetSprite(SpritePtr sprite);

  // Starts the rate and the bursts from the beginning. An endless effect that is already playing just goes on.
  void Play(Reach reach = Reach::WITH_CHILDREN);
  // Stops emitting; the particles that are out live on.
  void Stop(Reach reach = Reach::WITH_CHILDREN);
  void Clear(Reach reach = Reach::WITH_CHILDREN);
  void StopAndClear(Reach reach = Reach::WITH_CHILDREN);

  // From the emitter's shape, whether it is playing or not.
  void Emit(int count);
  void EmitAt(Vec2 worldPoint, std::optional<float> lifetime = std::nullopt);
  // Runs this system ahead.
  void Simulate(float seconds);

  bool IsPlaying() const { return _playing; }
  // Still emitting, or with particles out.
  bool IsActive(Reach reach = Reach::WITH_CHILDREN) const;
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  float LongestLifetime() const { return settings.lifetime.max; }

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime;
    float size;
    float rotation;
    float spin;
    float tumble;
    // Keeps the particles from swaying and tumbling in step.
    float phase;
    Color color;
    int sprite;
  };

  void OnEnable() override;
  void OnDisable() override { StopAndClear(Reach::SELF); }
  void OnLateUpdate(float deltaTime) override;

  std::vector<ParticleSystem*> Systems(Reach reach) const;
  void Start();
  void Step(float seconds);
  void Move(float seconds);
  void RunEmitter(float seconds);
  Vec2 PickBirthplace() const;
  void Spawn(Vec2 localPoint, Vec2 worldPoint, float lifetime);
  void DrawParticle(Painter& painter, const Affine& space, const Particle& particle) const;

  std::vector<Particle> _particles;
  bool _playing = false;
  bool _cold = false;
  // Into the present round; negative during the delay.
  float _clock = 0;
  // The fraction of a particle that the rate has earned so far.
  float _owed = 0;
};

}  // namespace loramel
