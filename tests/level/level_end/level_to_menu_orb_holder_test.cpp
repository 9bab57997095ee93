#include "level/level_end/level_to_menu_orb_holder.h"

#include "engine/templates/template_library.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using OrbTest = CoreFixture;

// The trail flares to full as the glow comes up and has all but died away when the orb sets off; it comes back only
// faintly as the orb nears the flower.
TEST_F(OrbTest, TheTrailFlaresAsTheOrbGathersAndIsFaintInFlight) {
  Node& canvas = Build("anchor: stretch");
  auto& orb = Instantiate<LevelToMenuOrbHolder>(LevelToMenuOrbHolder::TEMPLATE, Stage());
  const Handle<Trail> trail = orb.GetNode().Find("iconImageHolder/trail")->Get<Trail>();
  std::optional<float> arrivedAt;
  float now = 0;
  orb.Animate({.controlPoints = {Vec2(300, 600), Vec2(0, 900)},
               .transitionCanvas = canvas,
               .highlightSize = Vec2(400, 110),
               .glowColor = Color::FromRgb(0x6DB2FF)},
              [&] { arrivedAt = now; });
  EXPECT_FLOAT_EQ(trail->Alpha(), 200 / 255.0f);

  const float flare = LevelToMenuOrbHolder::SHRINK_SECONDS / 3;
  float brightest = 0;
  float brightestInFlight = 0;
  for (; !arrivedAt && now < 3; now += FRAME_SECONDS) {
    Step();
    if (now < flare - FRAME_SECONDS) EXPECT_FLOAT_EQ(trail->Alpha(), 200 / 255.0f) << now;
    if (now < flare + 0.1f) brightest = std::max(brightest, trail->Alpha());
    if (now > flare + 1) brightestInFlight = std::max(brightestInFlight, trail->Alpha());
  }
  EXPECT_GT(brightest, 0.95f);
  EXPECT_LE(brightestInFlight, 0.2f + 1e-4f);
  ASSERT_TRUE(arrivedAt);
  // It sets off once its glow has come up fully, and flies for three quarters of a second.
  EXPECT_NEAR(*arrivedAt, flare + LevelToMenuOrbHolder::SHRINK_SECONDS + 0.75f, 2 * FRAME_SECONDS);
  Wait(0.5f);
  EXPECT_FALSE(trail) << "the orb is gone after its burst";
}

}  // namespace
}  // namespace loramel
