#include "menu/home/scenery_fit.h"

#include "support/engine_fixture.h"

namespace loramel {
namespace {

// Home's scenery node: its pivot is where the lawn begins.
constexpr std::string_view SCENERY = "{pivot: [0.5, 0.386], pos: [0, -327], size: [1320, 2868], image: {}}";

class SceneryFitTest : public EngineFixture {
 protected:
  SceneryFitTest() {
    engine.scene.SetViewport({700, 1000});
    SceneryPictures pictures;
    for (size_t i = 0; i < pictures.size(); ++i) {
      pictures[i] = std::make_shared<Sprite>(
          Sprite{.name = std::string(SCENERY_COMPOSITIONS[i].file), .size = {SCENERY_COMPOSITIONS[i].width, 2868}});
    }
    _scenery.Add<SceneryFit>().Show(pictures);
    Step();
  }

  // Every picture on the stage, the one shown and those fading out, covers the whole window.
  void ExpectCovered(std::string_view when) {
    const Vec2 half = engine.scene.WindowSize() * 0.5f - 0.01f;
    for (const Node* picture : Stage().Children()) {
      const Rect bounds = picture->WorldBounds();
      EXPECT_TRUE(bounds.min.x <= -half.x && bounds.max.x >= half.x && bounds.min.y <= -half.y &&
                  bounds.max.y >= half.y)
          << picture->Name() << " " << when << " spans (" << bounds.min.x << ", " << bounds.min.y << ") to ("
          << bounds.max.x << ", " << bounds.max.y << ") in a window of " << half.x * 2 << " by " << half.y * 2;
    }
  }

  size_t Fading() const {
    return std::ranges::count_if(Stage().Children(), [](const Node* node) { return node->Name() == "fadingScenery"; });
  }

 private:
  Node& _scenery = Build(std::string(SCENERY));
};

TEST_F(SceneryFitTest, APictureFadingOutOfADragCoversTheWindowAtEveryFrame) {
  size_t fades = 0;
  for (int width = 725; width <= 2000; width += 25) {
    engine.scene.SetViewport({width, 1000});
    Step();
    fades += Fading();
    ExpectCovered(fmt::format("at {} by 1000", width));
  }
  EXPECT_GT(fades, 0u) << "the drag passes from one composition to the next";
}

TEST_F(SceneryFitTest, APictureFadingOutOfAMaximisedWindowCoversItAtEveryFrame) {
  const std::pair<Vec2Int, Vec2Int> changes[] = {
      {{700, 1000}, {1920, 1080}}, {{1000, 1000}, {450, 1050}}, {{700, 1000}, {2240, 400}}};
  for (const auto& [from, to] : changes) {
    engine.scene.SetViewport(from);
    Wait(1);
    engine.scene.SetViewport(to);
    ASSERT_EQ(Fading(), 1u);
    for (float seconds = 0; Fading() > 0; seconds += FRAME_SECONDS) {
      ExpectCovered(fmt::format("{:.2f} s into the fade to {} by {}", seconds, to.x, to.y));
      Step();
    }
  }
}

}  // namespace
}  // namespace loramel
