#include "menu/level_progress/menu_level_progress_animations.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using LevelProgressAnimationsTest = CoreFixture;

// A full band's count reads on the bar for as long as any of it is filled, and the next band's 0 only once it has
// drained: "0/4" over a full bar reads as the level being lost.
TEST_F(LevelProgressAnimationsTest, TheFullCountStaysUntilTheBarHasDrained) {
  const MenuLevelProgressHolder holder{Build(R"(
size: [800, 120]
children:
  - {name: fill, anchor: stretch, image: {sprite: ui/bar_fill_gold, fill: 0}}
  - {name: levelProgressText, anchor: stretch, text: {size: 54}}
  - {name: giftBoxButton, size: 160})")};
  MenuLevelProgressAnimations animations(holder);
  animations.SetProgress(7, 7);
  animations.AnimateReset(4);

  bool drained = false;
  for (float now = 0; now < 2; now += FRAME_SECONDS) {
    Step();
    const std::string label = holder.levelProgressText->GetText();
    if (holder.progressBarImage->Fill() > 0) {
      ASSERT_EQ(label, "7/7") << "at " << now << " s, with the bar " << holder.progressBarImage->Fill() << " full";
    } else {
      drained = true;
    }
  }
  EXPECT_TRUE(drained);
  EXPECT_EQ(holder.levelProgressText->GetText(), "0/4");
}

}  // namespace
}  // namespace loramel
