#include "menu/play_button/play_button_animation_controller.h"

#include "engine/templates/template_library.h"
#include "payloads/feedback.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using PlayButtonTest = CoreFixture;

// A button with a tab lands like the others, but strikes only once the tab has stood up and the flash has faded, and
// its entry ends with the ring's fade.
TEST_F(PlayButtonTest, ABorderedButtonStrikesAfterItsFlash) {
  struct Case {
    LevelType type;
    float landed;
    float hit;
    float completed;
  };
  const Case cases[] = {
      {LevelType::NORMAL, 0.45f, 0.45f, 1.05f},
      {LevelType::HARD, 0.55f, 0.55f, 1.15f},
      {LevelType::WINDY, 0.55f, 1.15f, 1.65f},
      {LevelType::OPPOSITE, 0.55f, 1.15f, 1.65f},
  };
  const std::vector<PlayButtonHitEvent>& hits = Record<PlayButtonHitEvent>();
  for (const auto& [type, landed, hit, completed] : cases) {
    Node& node = Instantiate("Menu/PlayButton", Stage());
    auto& button = node.Add<PlayButtonAnimationController>();
    const Image& ring = *node.Find("stroke")->Get<Image>();
    std::optional<float> landedAt, hitAt, completedAt;
    float now = 0;
    const size_t hitsBefore = hits.size();
    button.AnimatePlayButtonIn(
        PlayButtonLook::Of(type, false), [&] { landedAt = now; }, [&] { completedAt = now; });
    for (; now < 2; now += FRAME_SECONDS) {
      Step();
      if (!hitAt && hits.size() > hitsBefore) {
        hitAt = now;
        EXPECT_TRUE(ring.GetNode().IsActiveSelf()) << static_cast<int>(type);
      }
    }
    ASSERT_TRUE(landedAt && hitAt && completedAt) << static_cast<int>(type);
    EXPECT_NEAR(*landedAt, landed, 2 * FRAME_SECONDS) << static_cast<int>(type);
    EXPECT_NEAR(*hitAt, hit, 2 * FRAME_SECONDS) << static_cast<int>(type);
    EXPECT_NEAR(*completedAt, completed, 2 * FRAME_SECONDS) << static_cast<int>(type);
    EXPECT_EQ(hits.size(), hitsBefore + 1) << static_cast<int>(type);
    EXPECT_EQ(ring.Alpha(), 0) << static_cast<int>(type);
    node.Destroy();
  }
}

}  // namespace
}  // namespace loramel
