#include "menu/home/scenery_fit.h"

#include "support/engine_fixture.h"

namespace loramel {
namespace {

// Home's scenery node: its pivot is where the lawn begins.
constexpr std::string_view SCENERY = "{pivot: [0.5, 0.386], pos: [0, -327], size: [1320, 2868], image: {}}";
// The most that the picture giving way may grow over the size that it stood at.
constexpr float MOST_GROWTH = 1.3f;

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

  // Resizes the window; a picture that begins to fade out of it stood at the shown one's size.
  void Resize(Vec2Int size) {
    const float stood = _scenery.Scale().x;
    const Node* before = FadingPicture();
    engine.scene.SetViewport(size);
    if (const Node* fading = FadingPicture(); fading && fading != before) _stood = stood;
  }

  // The shown picture covers the window. The one fading out covers it as well, unless that would take more than a
  // little growth over the size that it stood at; it never grows further.
  void ExpectFrame(std::string_view when) {
    EXPECT_TRUE(Covers(_scenery)) << "the shown picture " << when;
    if (const Node* fading = FadingPicture()) {
      const float scale = fading->Scale().x;
      EXPECT_LE(scale, _stood * MOST_GROWTH + 0.001f) << when << ", grown from " << _stood;
      EXPECT_TRUE(Covers(*fading) || scale >= _stood * MOST_GROWTH - 0.001f)
          << "the picture fading out " << when << " stands at " << scale << ", grown from " << _stood;
    }
  }

  bool Covers(const Node& picture) const {
    const Vec2 half = engine.scene.WindowSize() * 0.5f - 0.01f;
    const Rect bounds = picture.WorldBounds();
    return bounds.min.x <= -half.x && bounds.max.x >= half.x && bounds.min.y <= -half.y && bounds.max.y >= half.y;
  }

  const Node* FadingPicture() const {
    const auto children = Stage().Children();
    const auto fading = std::ranges::find(children, "fadingScenery", &Node::Name);
    return fading == children.end() ? nullptr : *fading;
  }

  Node& _scenery = Build(std::string(SCENERY));

 private:
  float _stood = 1;
};

// A window dragged past the next composition's width: the picture giving way grows with it as the new one does, for
// as long as that keeps it close to its size.
TEST_F(SceneryFitTest, APictureFadingOutOfADragGrowsWithTheWindowOnlyALittle) {
  size_t fades = 0;
  for (int width = 725; width <= 2000; width += 25) {
    Resize({width, 1000});
    Step();
    fades += FadingPicture() != nullptr;
    ExpectFrame(fmt::format("at {} by 1000", width));
  }
  EXPECT_GT(fades, 0u) << "the drag passes from one composition to the next";
}

// A jump in size, as maximising or restoring the window makes, dissolves the picture that gives way into the new one
// at about the size that it stood at, never a close-up of it; the new one stands at its own size throughout.
TEST_F(SceneryFitTest, APictureFadingOutOfAJumpInSizeKeepsAboutItsSize) {
  const std::pair<Vec2Int, Vec2Int> changes[] = {{{700, 1000}, {1920, 1080}},
                                                 {{1000, 1000}, {450, 1050}},
                                                 {{700, 1000}, {2240, 400}},
                                                 {{2240, 400}, {700, 1000}},
                                                 {{450, 1050}, {2800, 400}}};
  for (const auto& [from, to] : changes) {
    Resize(to);
    Wait(1);
    const float settled = _scenery.Scale().x;
    Resize(from);
    Wait(1);
    Resize(to);
    ASSERT_NE(FadingPicture(), nullptr) << to.x << " by " << to.y;
    for (float seconds = 0; FadingPicture(); seconds += FRAME_SECONDS) {
      const std::string when =
          fmt::format("{:.2f} s into the fade from {} by {} to {} by {}", seconds, from.x, from.y, to.x, to.y);
      ExpectFrame(when);
      EXPECT_FLOAT_EQ(_scenery.Scale().x, settled) << when;
      Step();
    }
  }
}

}  // namespace
}  // namespace loramel
