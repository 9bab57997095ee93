/*
 * Runs particle systems and trails for fixed times, then counts the particles or measures what
 * would be drawn. Painted has the scene painted into a Drawing and bounds its vertices, so the
 * tests see geometry instead of pixels. NextFrameIsDrawn tells whether an effect still keeps the
 * scene dirty once it is over.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/render/renderer.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

class ParticlesTest : public EngineFixture {
 protected:
  ParticleSystem& Make(std::string yaml) { return *Build(std::move(yaml)).Get<ParticleSystem>(); }

  // The world rectangle around everything that is drawn.
  std::optional<Rect> Painted() {
    Drawing drawing;
    PaintScene(engine.scene, drawing);
    std::optional<Rect> all;
    for (const Drawing::Vertex& vertex : drawing.vertices) {
      // The sign of y is turned so that up is positive, as it is for node positions.
      const Vec2 point = engine.scene.PixelToWorld(vertex.position) * Vec2(1, -1);
      all = all ? Rect{glm::min(all->min, point), glm::max(all->max, point)} : Rect{point, point};
    }
    return all;
  }

  bool NextFrameIsDrawn() {
    // Cleared first, so that only what this one step marks is seen.
    engine.scene.ClearDirty();
    Step();
    return engine.scene.IsDirty();
  }
};

TEST_F(ParticlesTest, RateAndBurstsDoNotDependOnTheFrameRate) {
  for (const float frameSeconds : {0.01f, 0.3f}) {
    auto& system =
        Make("particles: {delay: 0.2, duration: 0.25, loop: true, rate: 20, bursts: [[0, 3], [0.2, 1]], lifetime: 9}");
    system.Play();
    // 90 short frames or 3 long ones, and the last 0.02 s make 0.92 s, of which 0.72 s follow the
    // delay. The rate gives 14 of 14.4 particles. Rounds begin at 0, 0.25 and 0.5, so the burst of
    // 3 and the later burst of 1 each come three times. A lifetime of 9 keeps them all alive for
    // the count.
    for (int frame = RoundToInt(0.9f / frameSeconds); frame > 0; --frame) Step(frameSeconds);
    Step(0.02f);
    EXPECT_EQ(system.ParticleCount(), 14 + 3 * 3 + 3 * 1) << frameSeconds;
  }
}

TEST_F(ParticlesTest, StoppingLetsThemLiveOutAndThenNothingIsDrawn) {
  auto& parent = Make("{particles: {}, children: [{particles: {loop: true, rate: 50, lifetime: [0.2, 0.5]}}]}");
  parent.Play();
  Wait(2);
  // The parent's own emission is over, but its looping child keeps the whole effect active.
  EXPECT_FALSE(parent.IsActive(Reach::SELF));
  parent.Stop();
  Wait(0.1f);
  EXPECT_TRUE(parent.IsActive());
  // 0.55 s after the stop, past the longest lifetime of 0.5.
  Wait(0.45f);
  EXPECT_FALSE(parent.IsActive());
  EXPECT_FALSE(NextFrameIsDrawn());
}

TEST_F(ParticlesTest, HidingClearsAndShowingStartsAgainWarm) {
  auto& system = Make("particles: {playOnEnable: true, loop: true, prewarm: true, rate: 100, maxParticles: 60}");
  Step();
  system.GetNode().SetActive(false);
  EXPECT_FALSE(system.IsActive());
  system.GetNode().SetActive(true);
  Step();
  // One step at a rate of 100 could not give this many; the warm start fills the system up to
  // maxParticles.
  EXPECT_EQ(system.ParticleCount(), 60);
}

TEST_F(ParticlesTest, OnlyLocalParticlesMoveWithTheirNode) {
  for (const bool worldSpace : {false, true}) {
    auto& system = Make("{pos: [100, 0], scale: 2, particles: {speed: 100, spread: 0, size: 10}}");
    system.settings.worldSpace = worldSpace;
    system.EmitAt({-200, 50}, 0.6f);
    system.GetNode().SetX(400);
    Wait(0.5f);
    // At scale 2 the particle rises 200 a second, so 100 in half a second, from 50 to 150. A local
    // one also follows its node's move from 100 to 400, which takes it from -200 to 100.
    EXPECT_THAT(Painted()->Center(), IsNear(worldSpace ? -200 : 100, 150));
    EXPECT_THAT(Painted()->Size(), IsNear(20, 20));
    Wait(0.2f);
    EXPECT_FALSE(Painted());
  }
}

TEST_F(ParticlesTest, ATrailCoversTheLastStretchAndFadesWhenItsNodeRests) {
  Node& node = Build("trail: {seconds: 0.25, startWidth: 40}");
  Wait(1);
  node.MoveX(600, 1).With(Ease::LINEAR);
  Wait(1);
  // 600 units in a second leave 150 within the trail's 0.25 s, so it reaches from 450 to 600, and
  // half its width of 40 to either side.
  EXPECT_THAT(Painted()->min, IsNear(450, -20));
  EXPECT_THAT(Painted()->max, IsNear(600, 20));
  Wait(0.3f);
  EXPECT_FALSE(Painted());
  EXPECT_FALSE(NextFrameIsDrawn());

  node.SetX(-600);
  // Without this the trail would span the jump from 600 to -600.
  node.Get<Trail>()->Clear();
  Step();
  EXPECT_FALSE(Painted()) << "a jump leaves no streak";
}

}  // namespace
}  // namespace loramel
