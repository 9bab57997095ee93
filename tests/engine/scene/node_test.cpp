/*
 * Builds small node trees on the fixture's stage, from code or YAML, changes them, and reads back
 * hooks, bounds, hit tests and the scene's dirty flag. Step and Wait move the engine on, so that
 * updates run and destroyed nodes go away, while bounds, hits and the flag are also read straight
 * after a change. World coordinates start at the centre of the canvas with y pointing up.
 */
#include "engine/scene/node.h"

#include "engine/input/button.h"
#include "engine/scene/canvas_group.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

using NodeTest = EngineFixture;

// The string is held by reference, so it must outlive the component: a test steps past the
// destruction before its log goes out of scope.
struct Diary : Component {
  Diary(Node& node, std::string& entries) : Component(node), log(entries) { SetWantsUpdates(true); }
  void OnEnable() override { log += "on "; }
  void OnDisable() override { log += "off "; }
  void OnUpdate(float) override { log += "update "; }
  void OnDestroy() override { log += "destroy "; }
  std::string& log;
};

// The step taken while the parent is inactive adds nothing to the log, and the second Destroy adds
// no second "off destroy".
TEST_F(NodeTest, HooksFollowTheInheritedActiveState) {
  std::string log;
  Node& parent = Stage().AddChild("parent");
  parent.AddChild("child").Add<Diary>(log);
  Step();
  parent.SetActive(false);
  Step();
  parent.SetActive(true);
  Step();
  parent.Destroy();
  parent.Destroy();
  Step();
  EXPECT_EQ(log, "on update off on update off destroy ");
}

TEST_F(NodeTest, ANodeMayDestroyItselfFromItsOwnClickWithWorkPending) {
  const Handle<Node> node = Stage().AddChild("button");
  node->Move({500, 0}, 50).OnComplete([] { ADD_FAILURE(); });
  Delay(*node, 0.5f, [] { ADD_FAILURE(); });
  // The condition turns true through the destruction itself, so this callback would fire if the
  // wait outlived its node.
  WaitUntil(
      *node, [&] { return !node; }, [] { ADD_FAILURE(); });
  node->Add<Button>().onClick.Subscribe(*node, [&] {
    node->Destroy();
    EXPECT_FALSE(node);
    // This one starts after Destroy, through a handle that already tests false, and its completion
    // must not run either.
    node->ScaleTo(2, 0.1f).OnComplete([] { ADD_FAILURE(); });
  });

  Tap({0, 0});
  Wait(1);
  EXPECT_TRUE(Stage().Children().empty());
  EXPECT_THROW(node->SetX(1), Error);
}

// At 660 by 1540 pixels a pixel is two units, so the canvas spans -660 to 660, and margins of 20
// and 100 give -640 and 560. At 4000 by 2347 the width stops at 2347 * 3 / 4 = 1760.25, which less
// 120 of margin is 1640.25, while pixel 0 maps to -2000, outside the canvas.
TEST_F(NodeTest, AnchorsFollowTheCanvasWhichIsNeverWiderThanThreeByFour) {
  Node& bar = Build("{anchor: stretch-top, pivot: top, margin: [20, 0, 100, 0], size: [0, 200]}");
  engine.scene.SetViewport({660, 1540});
  EXPECT_THAT(bar.WorldBounds().min, IsNear(-640, 1340));
  EXPECT_THAT(bar.WorldBounds().max, IsNear(560, 1540));

  engine.scene.SetViewport({4000, 2347});
  EXPECT_THAT(engine.scene.CanvasSize(), IsNear(1760.25f, 2347));
  EXPECT_THAT(engine.scene.PixelToWorld({0, 0}), IsNear(-2000, 1173.5f));
  EXPECT_FLOAT_EQ(bar.Width(), 1640.25f);
}

TEST_F(NodeTest, ReparentingAndRepivotingCanKeepThePlaceOnScreen) {
  Node& turned = Build("{pos: [100, 50], rotation: 90, scale: 2, size: 400, pivot: top-left}");
  Node& node = Build("{anchor: top, pos: [30, -40], size: [60, 20]}");
  const Rect before = node.WorldBounds();
  node.SetParent(turned, Keep::WORLD);
  node.SetPivot({0, 1}, Keep::WORLD);
  EXPECT_THAT(node.WorldBounds().min, IsNear(before.min.x, before.min.y));
  EXPECT_THAT(node.WorldBounds().max, IsNear(before.max.x, before.max.y));
  // By now node is a child of turned, so this would close a loop.
  EXPECT_THROW(turned.SetParent(node), Error);
}

TEST_F(NodeTest, ACloneLooksTheSameButDoesNothing) {
  Node& source = Build("{group: 0.5, tapArea: {}, children: [{name: hidden, active: false, pos: [5, 6]}]}");
  Node& copy = source.Clone(Stage());
  source.Destroy();
  Step();
  EXPECT_EQ(copy.Get<CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_EQ(copy.Get<Button>(), nullptr);
  EXPECT_FALSE(copy.Find("hidden")->IsActiveSelf());
  EXPECT_THAT(copy.Find("hidden")->WorldPosition(), IsNear(5, 6));
}

TEST_F(NodeTest, ThePointerObeysSortingOverridesAndGroups) {
  Node& target = Build("{tapArea: {}, sorting: OverUI}");
  Node& dim = Build("{catchesPointer: true, sorting: Tutorial, group: {}}");
  EXPECT_EQ(engine.scene.HitTest({0, 0}), &dim);
  // The override lifts the target into the dim's own layer and above it; removing it restores the
  // old order without a step.
  auto& lift = target.Add<SortingOverride>(SortingLayer::TUTORIAL, 300);
  EXPECT_EQ(engine.scene.HitTest({0, 0}), &target);
  lift.Remove();
  EXPECT_EQ(engine.scene.HitTest({0, 0}), &dim);
  dim.Get<CanvasGroup>()->SetBlocksPointer(false);
  EXPECT_EQ(engine.scene.HitTest({0, 0}), &target);
}

TEST_F(NodeTest, OnlyVisibleChangesAskForAFrame) {
  Node& shown = Build("{row: {}, children: [{name: a}]}");
  Node& hidden = Build("{active: false}");
  Step();
  engine.scene.ClearDirty();
  hidden.SetX(5);
  // The node is already at 0, so setting the same value must not count as a change.
  shown.SetX(0);
  Step();
  EXPECT_FALSE(engine.scene.IsDirty());
  shown.SetX(5);
  EXPECT_TRUE(engine.scene.IsDirty());
}

// A screen kept beneath another one behind a faded-out group, or shrunk to nothing, may go on moving unseen.
TEST_F(NodeTest, ChangesUnderAFadedOutGroupAskForNoFrame) {
  Node& screen = Stage().AddChild("screen");
  auto& group = screen.Add<CanvasGroup>();
  Node& icon = screen.AddChild("icon");
  auto& iconGroup = icon.Add<CanvasGroup>();
  Node& shrunk = Stage().AddChild("shrunk");
  Node& inside = shrunk.AddChild("inside");
  const auto askedForFrame = [&](const std::function<void()>& change) {
    // Settles what earlier changes left behind, so that the flag tells of this change alone.
    Step();
    engine.scene.ClearDirty();
    change();
    return engine.scene.IsDirty();
  };

  group.SetShown(false);
  shrunk.SetScale(Vec2(0, 1));
  EXPECT_FALSE(askedForFrame([&] { icon.SetX(5); }));
  EXPECT_FALSE(askedForFrame([&] { icon.SetScale(Vec2(2)); }));
  EXPECT_FALSE(askedForFrame([&] { iconGroup.SetAlpha(0.5f); }));
  EXPECT_FALSE(askedForFrame([&] { inside.SetRotation(30); }));
  // Leaving the hidden screen shows, and so does a change of the group itself, either way.
  EXPECT_TRUE(askedForFrame([&] { icon.SetParent(Stage()); }));
  EXPECT_TRUE(askedForFrame([&] { icon.SetParent(screen); }));
  EXPECT_TRUE(askedForFrame([&] { group.SetShown(true); }));
  EXPECT_TRUE(askedForFrame([&] { icon.SetX(0); }));
  EXPECT_TRUE(askedForFrame([&] { group.SetAlpha(0); }));
  EXPECT_TRUE(askedForFrame([&] { shrunk.SetScale(Vec2(1)); }));
  EXPECT_TRUE(askedForFrame([&] { inside.SetRotation(0); }));
}

}  // namespace
}  // namespace loramel
