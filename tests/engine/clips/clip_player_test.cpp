/*
 * Builds nodes with clips from YAML, moves time by hand and reads the pose or picture that the
 * ClipPlayer has set. A mistake in a clip has to throw while the node is built, before anything
 * plays.
 */
#include "engine/clips/clip_player.h"

#include "engine/render/image.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

using ClipPlayerTest = EngineFixture;

TEST_F(ClipPlayerTest, FreezesPlaysAndHoldsItsLastPose) {
  Node& box = Build(R"(
    children: [{name: lid}]
    clips:
      Opening: {duration: 0.5, tracks: [{node: lid, y: [[0, 10], [0.5, 90]]}]}
  )");
  auto& player = *box.Get<ClipPlayer>();
  const Node& lid = *box.Find("lid");
  player.SetSpeed(0);
  player.Play("Opening");
  // At speed 0 time stands still, but the first key's pose, 10, is already applied.
  Wait(1);
  EXPECT_EQ(lid.Position().y, 10);
  player.SetSpeed(2);
  // 0.125 s at double speed is 0.25 s of the clip, half way from 10 to 90.
  Step(0.125f);
  EXPECT_NEAR(lid.Position().y, 50, 0.01f);
  Wait(1);
  EXPECT_EQ(lid.Position().y, 90);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, FramesLoop) {
  Node& coin = Build(R"(
    image: {}
    clips:
      Spinning: {duration: 0.3, loop: true, autoplay: true, tracks: [{frames: [ui/circle, ui/ring, ui/card]}]}
  )");
  const auto shown = [&] { return coin.Get<Image>()->GetSprite()->name; };
  EXPECT_EQ(shown(), "ui/circle");
  coin.Get<ClipPlayer>()->Seek(0.2f);
  EXPECT_EQ(shown(), "ui/card");
  // Three frames share 0.3 s, 0.1 s each. From 0.2 the step leads to 0.45, which wraps to 0.15, in
  // the second frame.
  Step(0.25f);
  EXPECT_EQ(shown(), "ui/ring");
}

TEST_F(ClipPlayerTest, SlipsFailAtLoad) {
  EXPECT_THROW(Build("clips: {A: {duration: 1, tracks: [{node: lid, y: [[0, 0]]}]}}"), Error);
  EXPECT_THROW(Build("clips: {A: {duration: 1, tracks: [{turn: [[0, 0]]}]}}"), Error);
}

}  // namespace
}  // namespace loramel
