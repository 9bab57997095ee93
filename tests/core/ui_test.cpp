/*
 * Drives buttons and safe areas through simulated touches, device insets and banner events. Both
 * tests build their nodes from text, send the input or event and then read the nodes' state or a
 * log of what was fired.
 */
#include "core/ui/devad_button.h"
#include "core/ui/safe_area_manager.h"
#include "payloads/feedback.h"
#include "payloads/platform.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using CoreUiTest = CoreFixture;

TEST_F(CoreUiTest, AButtonsFeedbackDependsOnItsKind) {
  std::string log;
  Subscribe<ButtonClickHapticEvent>(*this, [&] { log += "haptic "; });
  Subscribe<ButtonClickSoundEvent>(*this, [&] { log += "sound "; });
  const std::pair<const char*, const char*> cases[] = {{"{}", "haptic sound shrunk click"},
                                                       {"{haptic: false}", "sound shrunk click"},
                                                       {"{menu: true}", "shrunk haptic sound click"},
                                                       {"{animated: false}", "click"},
                                                       {"{interactable: false}", ""}};
  for (const auto& [properties, expected] : cases) {
    log.clear();
    Node& node = Build(fmt::format("button: {}\nchildren: [{{name: holder}}]", properties));
    DevadButton& button = *node.Get<DevadButton>();
    // The same owner adds its listener twice, yet a case expects at most one click, so the two
    // count as one.
    for (int opening = 0; opening < 2; ++opening) button.AddListener(*this, [&] { log += "click"; });

    engine.input.Press({0, 0});
    Wait(0.2f);
    // This goes into the log between press and release, so its place tells when the feedback
    // fired: at the press by default, at the release for a menu button.
    if (node.Find("holder")->Scale().x < 1) log += "shrunk ";
    engine.input.Release({0, 0});
    Wait(0.2f);

    EXPECT_EQ(log, expected) << properties;
    EXPECT_THAT(node.Find("holder")->Scale(), IsNear(1, 1));
    node.Destroy();
  }
}

TEST_F(CoreUiTest, TheSafeAreaFollowsTheDeviceAndWhereAskedTheBanner) {
  Node& screen = Build(R"(
    anchor: stretch
    children:
      - {name: strip}
      - {name: board, safeArea: {aboveBanner: true, bannerArea: strip}}
      - {name: menu, safeArea: {bottom: false}}
  )");
  const auto& board = *screen.Find("board")->Get<SafeAreaManager>();
  const auto& menu = *screen.Find("menu")->Get<SafeAreaManager>();
  EXPECT_EQ(menu.GetBottomInset(), 0);

  engine.scene.SetSafeAreaInsets({.top = 120, .bottom = 80});
  Fire(BannerShownEvent{{{0, 0}, {1000, 200}}});
  // The banner reaches up to 200 and covers the device's 80, so board takes the larger value and
  // not the sum of 280. The menu, which opts out of the bottom, goes from 0 to only 15.
  EXPECT_THAT(Vec2(board.GetTopInset(), board.GetBottomInset()), IsNear(120, 200));
  EXPECT_THAT(Vec2(menu.GetTopInset(), menu.GetBottomInset()), IsNear(120, 15));
  EXPECT_TRUE(screen.Find("strip")->IsActiveSelf());

  Fire<BannerHideEvent>();
  EXPECT_NEAR(board.GetBottomInset(), 80, 0.01f);
  EXPECT_FALSE(screen.Find("strip")->IsActiveSelf());
}

}  // namespace
}  // namespace loramel
