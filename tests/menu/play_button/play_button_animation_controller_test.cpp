#include "menu/play_button/play_button_animation_controller.h"

#include "engine/templates/template_library.h"
#include "menu/play_button/menu_play_button_submodule.h"
#include "payloads/feedback.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using PlayButtonTest = CoreFixture;

// The kind of level picks the entry, legendary or not. A button with a tab lands like the others, but strikes only once
// the tab has stood up and the flash has faded, and its entry ends with the ring's fade; so does a legendary level of
// those kinds, whose crown stands where the border would. A plain entry changes its label as the button lands, while
// a legendary crown is still growing beside it.
TEST_F(PlayButtonTest, ABorderedButtonStrikesAfterItsFlash) {
  struct Case {
    LevelType type;
    bool isLegendary;
    float landed;
    float hit;
    float completed;
  };
  const Case cases[] = {
      {LevelType::NORMAL, false, 0.45f, 0.45f, 1.05f},      // plain
      {LevelType::NORMAL, true, 0.45f, 0.45f, 1.05f},       // plain, the crown growing beside it
      {LevelType::HARD, false, 0.55f, 0.55f, 1.15f},        // with its picture
      {LevelType::HARD, true, 0.55f, 0.55f, 1.15f},         // with the crown
      {LevelType::BONUS, true, 0.55f, 0.55f, 1.15f},        // with the crown
      {LevelType::WINDY, false, 0.55f, 1.15f, 1.65f},       // bordered
      {LevelType::OPPOSITE, false, 0.55f, 1.15f, 1.65f},    // bordered, without a picture
      {LevelType::KEY_WORD, false, 0.55f, 1.15f, 1.65f},    // bordered
      {LevelType::OPPOSITE, true, 0.55f, 1.15f, 1.65f},     // bordered kinds, with the crown
      {LevelType::WINDY, true, 0.55f, 1.15f, 1.65f},        // bordered kinds, with the crown
      {LevelType::HINT_ATTACK, true, 0.55f, 1.15f, 1.65f},  // bordered kinds, with the crown
      {LevelType::WORDLE, true, 0.55f, 1.15f, 1.65f},       // bordered kinds, with the crown
      {LevelType::KEY_WORD, true, 0.55f, 1.15f, 1.65f},     // bordered kinds, with the crown
  };

  const std::vector<PlayButtonHitEvent>& hits = Record<PlayButtonHitEvent>();
  for (const auto& [type, isLegendary, landed, hit, completed] : cases) {
    const std::string name = fmt::format("{}{}", isLegendary ? "legendary " : "", static_cast<int>(type));
    Node& node = Instantiate("Menu/PlayButton", Stage());
    auto& button = node.Add<PlayButtonAnimationController>();
    const Image& ring = *node.Find("stroke")->Get<Image>();
    const Node& decoration = *node.Find("holder/decoration");
    std::optional<float> landedAt, hitAt, completedAt, decorationWholeAt;
    float now = 0;
    const size_t hitsBefore = hits.size();
    (button.*PlayButtonEntryOf(type))(
        PlayButtonLook::Of(type, isLegendary), [&] { landedAt = now; }, [&] { completedAt = now; });
    for (; now < 2; now += FRAME_SECONDS) {
      Step();
      if (!hitAt && hits.size() > hitsBefore) {
        hitAt = now;
        EXPECT_TRUE(ring.GetNode().IsActiveSelf()) << name;
      }
      if (!decorationWholeAt && decoration.Scale().x == 1) decorationWholeAt = now;
    }
    ASSERT_TRUE(landedAt && hitAt && completedAt) << name;
    EXPECT_NEAR(*landedAt, landed, 2 * FRAME_SECONDS) << name;
    EXPECT_NEAR(*hitAt, hit, 2 * FRAME_SECONDS) << name;
    EXPECT_NEAR(*completedAt, completed, 2 * FRAME_SECONDS) << name;
    EXPECT_EQ(hits.size(), hitsBefore + 1) << name;
    EXPECT_EQ(ring.Alpha(), 0) << name;
    // The crown grows in 0.55 s, with the button or, on a plain entry, beside it.
    if (isLegendary) {
      EXPECT_TRUE(decoration.IsActiveSelf()) << name;
      ASSERT_TRUE(decorationWholeAt) << name;
      EXPECT_NEAR(*decorationWholeAt, 0.55f, 2 * FRAME_SECONDS) << name;
    }
    node.Destroy();
  }
}

// Pressing play during an entry brings the button to its final look at once, a plain entry's crown included.
TEST_F(PlayButtonTest, PressingPlayEndsTheEntryAtOnce) {
  for (const LevelType type : {LevelType::NORMAL, LevelType::KEY_WORD}) {
    Node& node = Instantiate("Menu/PlayButton", Stage());
    auto& button = node.Add<PlayButtonAnimationController>();
    (button.*PlayButtonEntryOf(type))(
        PlayButtonLook::Of(type, true), [] {}, [] {});
    Step();
    button.OnPlayButtonClicked();
    for (const char* part : {"holder", "holder/decoration"}) {
      EXPECT_EQ(node.Find(part)->Scale().x, 1) << static_cast<int>(type) << " " << part;
    }
    node.Destroy();
  }
}

}  // namespace
}  // namespace loramel
