/*
 * Draws small scenes into an offscreen window and compares single pixels with the colours they
 * should have. Show and Build put nodes on the stage, later ones over earlier ones. At redraws
 * only when the scene is dirty and then looks a world point up in the kept frame, so the
 * renderer's counters speak of the last redraw. The window shows x from -660 to 660 and y from
 * -1200 to 1200.
 */
#include "engine/render/renderer.h"

#include <future>
#include <thread>

#include "engine/base/files.h"
#include "engine/render/decode_thread.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};
constexpr Color BLACK = Color::BLACK;
constexpr Color WHITE = Color::WHITE;

// A quarter of a pixel to the canvas unit.
constexpr Vec2Int WINDOW_SIZE{330, 600};

// Allows each channel to be off by a little under 0.04, about ten steps of 255, for rounding and
// filtering. Alpha is not compared.
MATCHER_P(Looks, color, "") {
  *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
  const Color difference = arg - color;
  return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) < 0.04f;
}

// Paints row 0 at the top. The colours are stored premultiplied, so white at half alpha becomes
// 127 in all four bytes; unmultiplied ones would blend too brightly.
SpritePtr MakeSprite(Vec2Int size, const std::function<Color(int x, int y)>& paint, Insets slice = {}) {
  Bitmap bitmap = Bitmap::Blank(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Color c = paint(x, y);
      std::ranges::transform(std::array{c.r * c.a, c.g * c.a, c.b * c.a, c.a}, bitmap.At(x, y),
                             [](float channel) { return static_cast<uint8_t>(channel * 255); });
    }
  }
  return std::make_shared<Sprite>(
      Sprite{.size = size, .slice = slice, .texture = std::make_shared<Texture>(std::move(bitmap))});
}

// Each call makes a texture of its own, even for the same colour.
SpritePtr Plain(Color color, int side = 64) {
  return MakeSprite({side, side}, [=](int, int) { return color; });
}

SpritePtr Disc(Insets slice = {}) {
  // Pixels 0 to 199 have their middle at 99.5, so the disc touches all four sides.
  return MakeSprite(
      {200, 200}, [](int x, int y) { return std::hypot(x - 99.5f, y - 99.5f) < 100 ? WHITE : Color::CLEAR; }, slice);
}

class RendererTest : public EngineFixture {
 protected:
  RendererTest() { engine.scene.SetViewport(window.PixelSize()); }

  Image& Show(SpritePtr sprite, Vec2 size, Vec2 position = {0, 0}) {
    Node& node = Stage().AddChild("image");
    node.SetSize(size);
    node.SetPosition(position);
    return node.Add<Image>(std::move(sprite));
  }
  static Image& ImageIn(Node& root, std::string_view name) { return *root.Find(name)->Get<Image>(); }

  // The colour on screen at a world point.
  Color At(float x, float y) {
    // Several probes of an unchanged scene share one drawing.
    if (engine.scene.IsDirty()) {
      renderer.Draw(engine.scene);
      frame = renderer.ReadPixels();
    }
    // World y points up and pixel rows run down. The point (0, 600) is the pixel at 165 across and
    // 300 - 150 = 150 down.
    const Vec2Int pixel = Vec2(x, -y) * engine.scene.PixelsPerUnit() + Vec2(WINDOW_SIZE) / 2.0f;
    return frame.ColorAt(pixel.x, pixel.y);
  }

  // Declared before the renderer, so that the window is there first and goes last.
  Window window{{.size = WINDOW_SIZE, .offscreen = true}};
  Renderer renderer;
  Bitmap frame;
};

TEST_F(RendererTest, BlendsUprightPicturesWithTintAndGroupAlpha) {
  Show(MakeSprite({64, 64}, [](int x, int y) { return y >= 32 ? BLUE : x < 32 ? RED : GREEN; }), {400, 400});
  Build(R"({pos: [0, -200], size: [200, 200], group: 0.5, image: {color: "#FF0000"}})");
  EXPECT_THAT(At(-100, 100), Looks(RED));
  EXPECT_THAT(At(100, 100), Looks(GREEN));
  // Half red over blue. The blue picture ends at -200, so the probe at -250 has half red over
  // black.
  EXPECT_THAT(At(0, -150), Looks(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(At(0, -250), Looks(Color{0.5f, 0, 0}));

  const TemporaryFolder folder;
  renderer.SavePng(folder.Path() / "shot.png");
  EXPECT_TRUE(Bitmap::Decode(*ReadFile(folder.Path() / "shot.png")).bytes == frame.bytes);
}

TEST_F(RendererTest, FineDetailAveragesAndTurnedEdgesAreSmooth) {
  // 399 columns on 97.5 pixels are about four to a pixel, one of them white. Taking a single
  // column for each pixel would give white or black instead of the even quarter.
  Show(MakeSprite({399, 399}, [](int x, int) { return x % 4 == 0 ? WHITE : BLACK; }), {390, 390}, {0, 600});
  for (float x = -150; x < 150; x += 4) ASSERT_THAT(At(x, 600), Looks(Color{0.25f, 0.25f, 0.25f})) << x;

  // Turned by 2 degrees, the upper edge climbs about 4 units, one pixel, between the first and the
  // last probe. A hard edge would show two shades there, a smooth one many.
  Show(nullptr, {800, 200}).GetNode().SetRotation(2);
  std::set<float> shades;
  for (float x = -60; x < 60; x += 4) shades.insert(At(x, 99).r);
  EXPECT_GT(shades.size(), 8u);
}

TEST_F(RendererTest, SlicedCapsulesAndBarsKeepRoundEnds) {
  // The corners of 99 are shrunk to fit the height of 100, which makes ends of radius 50 round
  // (-450, 0). The second probe is 42 away from that point both ways, about 59 in all, and so
  // outside.
  Image& capsule = Show(Disc({99, 99, 99, 99}), {1000, 100});
  EXPECT_THAT(At(-440, 42), Looks(WHITE));
  EXPECT_THAT(At(-492, 42), Looks(BLACK));

  // Corners of about 5 units now, so a point 8 in from both sides is covered.
  capsule.SetPixelsPerUnitMultiplier(20);
  EXPECT_THAT(At(-492, 42), Looks(WHITE));

  capsule.SetPixelsPerUnitMultiplier(1);
  // The filled part ends at 0 with a round end of its own about (-50, 0), which leaves out (-8,
  // 42).
  capsule.SetFill(0.5f);
  EXPECT_THAT(At(-12, 0), Looks(WHITE));
  EXPECT_THAT(At(-8, 42), Looks(BLACK));
  EXPECT_THAT(At(12, 0), Looks(BLACK));

  // A twentieth is 50 units, less than the two round ends need. They keep their shape, so the
  // probe near the top of the circle about (-450, 0) is lit.
  capsule.SetFill(0.05f);
  EXPECT_THAT(At(-450, 40), Looks(WHITE));
}

TEST_F(RendererTest, FillsShowTheirShare) {
  using enum FillMethod;
  // Which quarters are lit: top left, top right, bottom right, bottom left.
  const std::tuple<FillMethod, float, float, std::string> cases[] = {
      {FROM_LEFT, 0, 0.5f, "x..x"},           {FROM_RIGHT, 0, 0.5f, ".xx."},          {FROM_TOP, 0, 0.5f, "xx.."},
      {FROM_BOTTOM, 0, 0.5f, "..xx"},         {CLOCKWISE, 90, 0.25f, ".x.."},         {CLOCKWISE, 90, 0.75f, ".xxx"},
      {COUNTER_CLOCKWISE, 90, 0.25f, "x..."}, {COUNTER_CLOCKWISE, 270, 0.5f, ".xx."}, {CLOCKWISE, 90, 0, "...."}};
  Image& image = Show(Plain(WHITE), {400, 400});
  // Origins are angles counted counter-clockwise from the right: 90 is straight up and 270
  // straight down. A quarter clockwise from 90 thus lights the top right.
  for (const auto& [method, origin, fill, expected] : cases) {
    image.SetFillMethod(method, origin);
    image.SetFill(fill);
    std::string lit;
    for (const Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
      lit += At(corner.x * 190, corner.y * 180).r > 0.5f ? 'x' : '.';
    }
    EXPECT_EQ(lit, expected);
  }
}

TEST_F(RendererTest, ContainAndCoverKeepTheAspect) {
  Image& image = Show(MakeSprite({90, 90}, [](int, int y) { return y / 30 == 1 ? GREEN : RED; }), {900, 300});
  // The square shrinks to 300 by 300, so it ends at x = 150 and its top third is in view.
  image.SetFit(ImageFit::CONTAIN);
  EXPECT_THAT(At(140, 120), Looks(RED));
  EXPECT_THAT(At(160, 120), Looks(BLACK));
  // Now 900 by 900 and cut to the node's 300 of height, which leaves just the green middle third.
  image.SetFit(ImageFit::COVER);
  EXPECT_THAT(At(440, 130), Looks(GREEN));
  EXPECT_THAT(At(440, 160), Looks(BLACK));
}

// Copies at the strip's height, one centred on the pivot, and none past the node's rectangle.
TEST_F(RendererTest, ATiledStripRepeatsAtItsHeightFromThePivot) {
  // At a height of 300 a copy is 600 wide. The middle one is red from -300 to 0 and green from 0
  // to 300, and its neighbours are cut at -600 and 600.
  Image& image = Show(MakeSprite({60, 30}, [](int x, int) { return x < 30 ? RED : GREEN; }), {1200, 300});
  image.SetFit(ImageFit::TILE);
  for (const auto& [x, color] :
       {std::pair(-450.0f, GREEN), {-150.0f, RED}, {150.0f, GREEN}, {450.0f, RED}, {-580.0f, GREEN}, {640.0f, BLACK}}) {
    EXPECT_THAT(At(x, 0), Looks(color)) << "at " << x;
  }
  EXPECT_THAT(At(0, 200), Looks(BLACK));
}

// Where two copies meet, each pixel is drawn once: a cloud or a hill that lets the sky through shows no line there.
TEST_F(RendererTest, ATranslucentStripShowsNoSeamBetweenItsCopies) {
  Image& image = Show(MakeSprite({60, 30}, [](int, int) { return Color{1, 1, 1, 0.5f}; }), {1200, 300});
  image.SetFit(ImageFit::TILE);
  // Copies meet at -300 and 300, and each step of 4 units is one pixel. A pixel drawn twice would
  // come out at 0.75.
  for (float x = -596; x < 600; x += 4) ASSERT_THAT(At(x, 0), Looks(Color{0.5f, 0.5f, 0.5f})) << "at " << x;
}

TEST_F(RendererTest, MaterialsBelongToOneImageAndTween) {
  Show(Plain(BLUE), {1200, 600});
  Image& image = Show(Plain(RED), {800, 200});
  image.SetGreyScale(true);
  // Red counts for about 0.3 in the grey. The blue picture keeps its colour, as the setting is the
  // other image's own.
  EXPECT_THAT(At(0, 0), Looks(Color{0.3f, 0.3f, 0.3f}));
  EXPECT_THAT(At(0, 200), Looks(BLUE));

  image.SetMaterial({.intensity = 0.5f, .additive = true});
  // Half the red is added to the blue underneath. SetMaterial replaces the whole material, so the
  // grey is gone as well.
  EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0, 1}));

  image.SetMaterial({.shine = 1, .shinePosition = 0});
  // With the shine's position at 0 even this corner of the picture is still plain red.
  EXPECT_THAT(At(-396, 96), Looks(RED));
  image.MaterialTo(&Material::shinePosition, 0.5f, 0.2f);
  // Longer than the tween's 0.2 s. The shine then stands at the middle and has not spread to x =
  // 200.
  Wait(0.3f);
  EXPECT_THAT(At(0, 0), Looks(WHITE));
  EXPECT_THAT(At(200, 0), Looks(RED));
}

TEST_F(RendererTest, MasksNestAndFollowTheirShapes) {
  Node& root = Build(R"(
    size: [1000, 600]
    rectMask: {}
    children:
      - name: outer
        size: [800, 800]
        image: {color: clear}
        shapeMask: {}
        children:
          - shapeMask: {shape: hole, inverse: true}
            children:
              - {name: hole, size: 200, image: {color: clear}}
              - {size: 2000, image: {color: "#00FF00"}}
  )");
  // The mask images are clear, yet their sprites' shapes still decide what shows: a disc of radius
  // 400, and a hole of radius 100 cut out of it.
  ImageIn(root, "outer").SetSprite(Disc());
  ImageIn(root, "hole").SetSprite(Disc());
  EXPECT_THAT(At(0, 0), Looks(BLACK)) << "the hole";
  // 127 from the middle, so within the hole's square but outside its circle.
  EXPECT_THAT(At(90, 90), Looks(GREEN)) << "beside the hole";
  // 456 from the middle, past the disc's 400, though the rectangle reaches up to 300.
  EXPECT_THAT(At(360, 280), Looks(BLACK)) << "outside the disc";
  EXPECT_THAT(At(0, 340), Looks(BLACK)) << "outside the rectangle";

  root.Find("hole")->SetX(200);
  EXPECT_THAT(At(0, 0), Looks(GREEN));
  EXPECT_THAT(At(200, 0), Looks(BLACK));

  const int callsWithMasks = renderer.DrawCalls();
  // Forces a redraw with nothing changed. The first probe below makes it, and the count that
  // follows belongs to it.
  engine.scene.MarkDirty();
  EXPECT_THAT(At(200, 0), Looks(BLACK));
  EXPECT_THAT(At(0, 0), Looks(GREEN));
  EXPECT_LT(renderer.DrawCalls(), callsWithMasks) << "masks that stand still are not drawn again";

  // A hole scaled to nothing cuts nothing out.
  root.Find("hole")->SetScale(0);
  EXPECT_THAT(At(200, 0), Looks(GREEN));
}

TEST_F(RendererTest, ALongListTakesFewCallsAndKeepsItsOrder) {
  Node& list = Build("{size: [1200, 2000], rectMask: {}}");
  for (int i = 0; i < 100; ++i) {
    Node& row = Build(R"(
      size: [1200, 100]
      image: ui/row
      children:
        - {pos: [-500, 0], image: ui/circle, shapeMask: {}, children: [{image: "emoji:🦊"}]}
        - {size: [600, 100], text: {text: "█████", size: 80}}
        - {size: [80, 80], image: {color: "#FF0000"}}
    )");
    row.SetParent(list);
    row.SetY(900 - i * 100.0f);
  }
  // Row i has its centre at 900 - 100 * i, so these are rows 0 to 18. The red square is its row's
  // last child and must still cover the text after calls are shared between rows.
  for (float y = -900; y <= 900; y += 100) ASSERT_THAT(At(0, y), Looks(RED));
  EXPECT_LE(renderer.DrawCalls(), 6);
}

TEST_F(RendererTest, OpaqueLayersLeaveOutOnlyWhatTheyWhollyHide) {
  struct Case {
    const char* cover;
    bool hides;
    // What shows there.
    Vec2 probe;
    Color seen;
    // A red spot instead of the red square.
    const char* spot = nullptr;
    // For the cover's image.
    SpritePtr sprite = nullptr;
  };
  // Too large for the atlas, and clear on the left.
  const SpritePtr halfClear = MakeSprite({600, 600}, [](int x, int) { return x < 300 ? Color::CLEAR : GREEN; });
  // The probes lie where a cover might wrongly count as complete. One 980 high ends at 490, so red
  // shows at 495; a circle of radius 500 leaves out (480, 480), which is 679 from the middle.
  const Case CASES[] = {
      {"{size: 1000, image: {color: '#00FF00'}}", true, {0, 0}, GREEN},
      {"{size: 3000, image: {color: '#00FF00'}}", true, {0, 0}, GREEN},
      {"{size: [1000, 980], image: {color: '#00FF00'}}", false, {0, 495}, RED},
      {"{size: 1000, group: 0.5, image: {color: '#00FF00'}}", false, {0, 0}, {0.5f, 0.5f, 0}},
      {"{size: 1000, image: ui/circle}", false, {480, 480}, RED},
      {"{size: 2400, image: {}}", false, {-250, 0}, RED, nullptr, halfClear},
      {"{size: 1000, image: ui/circle, shapeMask: {}, children: [{size: 1000, image: {color: '#00FF00'}}]}",
       false,
       {480, 480},
       RED},
      // The spot lies within the upright rectangle between the bar's inner corners, yet beside the bar.
      {"{size: [1000, 100], rotation: 10, image: {color: '#00FF00'}}",
       false,
       {470, -30},
       RED,
       "{pos: [470, -30], size: [20, 10], image: {color: '#FF0000'}}"},
  };
  // Too large for the atlas, so that it takes a draw call of its own.
  Image& square = Show(Plain(RED, 500), {1000, 1000});
  for (const auto& [cover, hides, probe, seen, spot, sprite] : CASES) {
    // With a spot the big square is off, so that the red seen can come from the spot alone.
    square.SetEnabled(!spot);
    Node* spotNode = spot ? &Build(spot) : nullptr;
    Node& coverNode = Build(cover);
    if (sprite) coverNode.Get<Image>()->SetSprite(sprite);
    EXPECT_THAT(At(probe.x, probe.y), Looks(seen)) << cover;
    // The hidden square would need a second call.
    if (hides) EXPECT_EQ(renderer.DrawCalls(), 1) << cover;
    // Both go before the next case, or this cover would lie beneath the next one.
    for (Node* node : {spotNode, &coverNode}) {
      if (node) node->Destroy();
    }
    Step();
  }
}

// Fills its node with the first block of a glyph sheet.
struct GlyphBlock : Graphic {
  using Graphic::Graphic;

  void Draw(Painter& painter) override {
    painter.Glyph(*sheet, {{{-50, -50}, {-50, 50}, {50, 50}, {50, -50}}}, {{0, 0}, {8, 8}}, WHITE);
    // The glyph above was given in texels of the smaller sheet. It must still show the same block
    // although the sheet changes size within the frame that uses it.
    if (grows) sheet->Grow({64, 64});
  }

  std::shared_ptr<Texture> sheet = Texture::DistanceField({8, 8}, 4);
  bool grows = false;
};

TEST_F(RendererTest, GlyphSheetsMayChangeAndGrowWhileInUse) {
  auto& block = Stage().AddChild("glyph").Add<GlyphBlock>();
  // Draws the empty sheet first, so the write below changes a texture already in use.
  EXPECT_THAT(At(0, 30), Looks(BLACK));
  // One byte to a texel: 8 across and 4 down fill the upper half.
  block.sheet->Write({0, 0}, {8, 4}, std::vector<uint8_t>(32, 255));
  for (const bool grows : {false, true}) {
    block.grows = grows;
    engine.scene.MarkDirty();
    EXPECT_THAT(At(0, 30), Looks(WHITE));
    EXPECT_THAT(At(0, -30), Looks(BLACK));
  }
}

TEST_F(RendererTest, PicturesComeAndGoWithoutUsingUpTheAtlas) {
  Show(Plain(GREEN), {200, 200}, {0, 900});
  Image& changing = Show(nullptr, {1200, 1200});
  // Red and blue take turns, so a picture left over from the round before would be noticed. The
  // green one checks that the exchanges leave their neighbour alone.
  for (int i = 0; i < 80; ++i) {
    const Color color = i % 2 == 0 ? RED : BLUE;
    changing.SetSprite(Plain(color, 300));
    ASSERT_THAT(At(590, 590), Looks(color)) << i;
    ASSERT_THAT(At(0, 900), Looks(GREEN)) << i;
  }
  EXPECT_EQ(renderer.TextureCount(), 2);
  EXPECT_EQ(renderer.DrawCalls(), 1);
}

// The first screen's frame meets pictures that are still being decoded beside it, and makes their textures ahead at
// the size that their files give. Whether or not that turns out right, what is drawn is the decoded picture, and so is
// what is drawn over it.
TEST_F(RendererTest, APictureThatIsStillBeingDecodedIsDrawnAsDecoded) {
  using namespace std::chrono_literals;
  constexpr Vec2Int OWN{330, 600};
  constexpr Vec2Int ON_THE_ATLAS{64, 64};
  const struct {
    Vec2Int size;
    std::optional<Vec2Int> measured;
  } cases[] = {
      {OWN, OWN}, {OWN, Vec2Int(300, 560)}, {OWN, ON_THE_ATLAS}, {ON_THE_ATLAS, OWN}, {OWN, std::nullopt},
  };
  Image& picture = Show(nullptr, {1320, 2400});
  Show(Plain(GREEN), {200, 200}, {0, 900});
  for (const auto& [size, measured] : cases) {
    const DecodeThread thread;
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<int> calls = 0;
    // The decoder blocks here until it is released. Should it be called again, the shared future
    // can be waited on once more, and only the first call sets started, since a promise can be set
    // just once.
    auto texture = std::make_shared<Texture>([&, released = release.get_future().share(), side = size] {
      if (calls++ == 0) started.set_value();
      released.wait();
      return MakeSprite(side, [&](int, int y) { return y < side.y / 2 ? RED : BLUE; })->texture->Pixels();
    });
    texture->MeasureBy([&] { return measured; });
    texture->Prefetch();
    // From here on the decoding is known to be under way.
    started.get_future().wait();
    // Released from a thread of its own, because the drawing below may wait for the picture and
    // could not then release it. The jthread joins at the end of each round.
    const std::jthread releaser([&] {
      std::this_thread::sleep_for(20ms);
      release.set_value();
    });
    picture.SetSprite(std::make_shared<Sprite>(Sprite{.size = size, .texture = texture}));
    // Drawn as at the start, before anything else has been.
    Renderer starting;
    starting.Draw(engine.scene);
    // Put where At looks, so the probes read this renderer's picture as long as the scene is not
    // dirty.
    frame = starting.ReadPixels();
    EXPECT_THAT(At(0, 500), Looks(RED)) << size.x << " measured " << measured.value_or(Vec2Int(0)).x;
    EXPECT_THAT(At(0, -500), Looks(BLUE)) << size.x << " measured " << measured.value_or(Vec2Int(0)).x;
    EXPECT_THAT(At(0, 900), Looks(GREEN)) << size.x << " measured " << measured.value_or(Vec2Int(0)).x;
  }
}

}  // namespace
}  // namespace loramel
