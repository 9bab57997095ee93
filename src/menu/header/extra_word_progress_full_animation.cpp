/*
 * Builds one timeline on the jar: after a lead-in the particles start, and the jar rocks while it
 * hops and then rebounds.
 */
#include "menu/header/extra_word_progress_full_animation.h"

#include "engine/particles/particle_system.h"
#include "engine/templates/view.h"

namespace loramel {
namespace {

constexpr float LEAD_SECONDS = 0.675f;
constexpr float TILT = 10;
constexpr float ROCK_SECONDS = 0.1f;
constexpr float HOP_HEIGHT = 6;
constexpr float HOP_SECONDS = 0.3f;
constexpr float REBOUND_HEIGHT = 1;
constexpr float REBOUND_SECONDS = 0.2f;

struct FullJarView : View {
  using View::View;
  Handle<Node> jar = Bind("fullJar");
  Handle<ParticleSystem> particles = Bind("foundParticles");
};

}  // namespace

void ExtraWordProgressFullAnimation(Node& extraWordsButton) {
  const FullJarView view(extraWordsButton);
  Node& jar = *view.jar;
  // An earlier run is taken to its end first, so that Position() below is the resting place and
  // not a point in mid-hop.
  jar.CompleteTweens();
  // The hop runs from 0.675 to 0.975 s, just when the last rock starts and the joined rebound
  // takes over.
  Sequence(jar)
      .Wait(LEAD_SECONDS)
      .Call([particles = view.particles] { particles->Play(); })
      .Append(jar.RotateTo(TILT, ROCK_SECONDS))
      .Append(jar.RotateTo(-TILT, 2 * ROCK_SECONDS))
      .Append(jar.RotateTo(0, ROCK_SECONDS))
      .Join(jar.Jump(jar.Position(), REBOUND_HEIGHT, 1, REBOUND_SECONDS).With(Ease::LINEAR))
      .Insert(LEAD_SECONDS, jar.Jump(jar.Position(), HOP_HEIGHT, 1, HOP_SECONDS).With(Ease::LINEAR));
}

}  // namespace loramel
