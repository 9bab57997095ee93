#include <gmock/gmock.h>

#include <span>

#include "content/checks/bundle_check.h"
#include "content/checks/sound_check.h"
#include "content/drawing/repeats.h"
#include "content/drawing/sketch.h"
#include "content/drawing/widening.h"
#include "content/sound/clip.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ArtSourcesTest : public testing::Test {
 protected:
  SourceFile Put(std::string_view file, std::string_view text) {
    const std::filesystem::path path = _folder.Path() / "content" / file;
    WriteFileAtomically(path, text);
    return {path, ""};
  }

  std::vector<std::string> Check(void (*check)(Project&), const std::filesystem::path& built) {
    const Resources resources(built);
    Project project({_folder.Path(), built, _folder.Path() / "cache"});
    check(project);
    return project.ProblemList();
  }

  TemporaryFolder _folder;
};

TEST_F(ArtSourcesTest, ALaterFileRestylesAnEarlierShape) {
  const Sketchbook book({Put("pot.yaml", "colors: {c: F00}\npot: [{use: motif}]\nmotif: [{box: 0 0 1 1, fill: $c}]"),
                         Put("iris.yaml", "colors: {c: 00F}\nmotif: [{oval: 0 0 5, fill: $c}]")});
  EXPECT_THAT(Sketch(book, {10, 10}).Draw("pot").ToSvg(), AllOf(HasSubstr("<ellipse"), HasSubstr("rgba(0,0,255")));
}

TEST_F(ArtSourcesTest, AMistakeInADrawingNamesItsLine) {
  for (const char* item : {"{use: nothing}", "{use: inner}", "{oval: 0 0}", "{oval: 0 0 5, fill: $none}",
                           "{oval: 0 0 5, fill: sideways F00 00F}", "{oval: 0 0 5, rnig: 3}", "{fill: F00}"}) {
    const Sketchbook book({Put("bad.yaml", fmt::format("outer: [{{use: inner}}]\ninner:\n  - {}", item))});
    EXPECT_THAT([&] { Sketch(book, {10, 10}).Draw("outer"); }, ThrowsMessage<Error>(HasSubstr("bad.yaml:3"))) << item;
  }
}

TEST(RepeatsTest, TheMirrorDoublesWhatHasBeenPlaced) {
  std::vector<Vec2> origins;
  for (const Affine& copy : PlaceCopies(YAML::Load("{row: 2 10 0, at: 5 7 2, mirror: true}")))
    origins.push_back(copy.origin);
  EXPECT_THAT(origins, ElementsAre(Vec2(5, 7), Vec2(25, 7), Vec2(-5, 7), Vec2(-25, 7)));
}

TEST(WideningTest, APathReachesAsFarAsItsPointsAndControlPoints) {
  const struct {
    const char* path;
    Rect extent;
  } cases[] = {{"M0 0L10 5", {{0, 0}, {10, 5}}},
               {"M5 0h10v4", {{5, 0}, {15, 4}}},
               {"M10 0C-20 0 40 -7 20 0", {{-20, -7}, {40, 0}}},
               {"M-170 0A44 44 0 0 1 -146 -84Z", {{-170, -84}, {-146, 0}}},
               {"M0 0V50H-30Z", {{-30, 0}, {0, 50}}},
               {"M0 1.5l-4-2 8 0", {{-4, -0.5f}, {4, 1.5f}}}};
  for (const auto& c : cases) EXPECT_EQ(PathExtent(c.path), c.extent) << c.path;
}

// The ground and a band across the sky stretch to the wide picture's width, a piece of ground at one side still reaches
// it, a landmark keeps its size and moves apart from the middle, and scattered flowers carry on across the width.
TEST_F(ArtSourcesTest, AWideSceneryStretchesTheGroundAndSpreadsTheLandmarks) {
  const Sketchbook book({Put("land.yaml", R"(
scenery:
  - {hill: 100 120 100, fill: F00}
  - {path: M600 0H720V10Z, fill: 0F0}
  - {use: piece, at: 330 900}
  - {use: piece, scatter: 4 0 10 1320 20}
  - {path: M0 0H1320V5H0Z, fill: FFF, each: [0 50]}
  - {path: M0 1600H700V1700H0Z, fill: FF0}
  - {path: M0 1400H700V1700H0Z, fill: F0F}
piece: [{oval: 0 0 5, fill: 00F}])")});
  const std::string svg = Sketch(book, {3960, 100}).DrawWide("scenery", Widening(3960, 2)).ToSvg();
  EXPECT_THAT(svg, HasSubstr(R"svg(transform="matrix(3.0000 0 0 1 0.0 0)"><path d="M0 100)svg"));
  EXPECT_THAT(svg, HasSubstr(R"svg(transform="matrix(1.0000 0 0 1 1320.0 0)"><path d="M600 0H720V10Z")svg"));
  EXPECT_THAT(svg, HasSubstr(R"svg(transform="matrix(1.0000 0.0000 0.0000 1.0000 1320.0 900.0)")svg"));
  EXPECT_THAT(svg, HasSubstr(R"svg(transform="matrix(3.0000 0.0000 0.0000 1.0000 0.0 50.0)")svg"));
  EXPECT_THAT(svg, HasSubstr(R"svg(transform="matrix(2.9429 0 0 1 0.0 0)"><path d="M0 1600H700V1700H0Z")svg"));
  EXPECT_THAT(svg, HasSubstr(R"svg(transform="matrix(1.0000 0 0 1 1010.0 0)"><path d="M0 1400H700V1700H0Z")svg"));
  size_t flowers = 0;
  for (size_t at = svg.find("<use"); at != std::string::npos; at = svg.find("<use", at + 1)) ++flowers;
  EXPECT_EQ(flowers, 4u * 3u);
}

// The game shows a composition from a window as wide as the canvas times its spread. A landmark that the portrait
// picture shows whole, even one at its very edge, lies within that much of the wider picture about its middle.
TEST(WideningTest, AWindowAsWideAsACompositionsSpreadSeesEveryLandmarkWhole) {
  const struct {
    float left, right;
  } landmarks[] = {{0, 40}, {0, 500}, {600, 720}, {1280, 1320}, {820, 1320}, {0, 1320}};
  for (const SceneryComposition& composition : std::span(SCENERY_COMPOSITIONS).subspan(1)) {
    const Widening widening(composition);
    const float seen = composition.FitsFrom() * 0.5f;
    EXPECT_GE(composition.width * 0.5f, seen) << composition.file;
    for (const auto [left, right] : landmarks) {
      const float middle = (left + right) * 0.5f;
      const float moved = widening.Landmark(middle) - composition.width * 0.5f;
      EXPECT_GE(moved - (middle - left), -seen - 0.01f) << composition.file << " " << left;
      EXPECT_LE(moved + (right - middle), seen + 0.01f) << composition.file << " " << right;
    }
  }
}

// The game grows the wider pictures about the lawn, at 1761, until the next one fits, and the widest up to a window
// seven times as wide as tall. A cloud that floats stands that much lower in them, so that grown to the full it is
// where the portrait picture has it, under the menu's top bar; the wide picture is not grown for width before the
// panorama takes over, and a piece that does not float keeps its height.
TEST_F(ArtSourcesTest, ACloudThatFloatsStandsLowerInAPictureThatTheGameGrows) {
  const Sketchbook book({Put("sky.yaml", R"(
scenery:
  - {use: piece, each: [660 661], floats: true}
  - {use: piece, each: [660 1200]}
piece: [{oval: 0 0 5, fill: 00F}])")});
  const struct {
    size_t composition;
    float floating;
  } cases[] = {{1, 1761 - 1100 * 1452 / 1980.0f},
               {2, 1761 - 1100 * 1980 / 2904.0f},
               {3, 1761 - 1100 * 2904 / 3960.0f},
               {4, 661},
               {5, 1761 - 1100 * 8910 / SCENERY_WIDEST_WINDOW}};
  for (const auto& c : cases) {
    const SceneryComposition& composition = SCENERY_COMPOSITIONS[c.composition];
    const Widening widening(composition);
    const std::string svg = Sketch(book, {composition.width, 2868}).DrawWide("scenery", widening).ToSvg();
    const float middle = composition.width * 0.5f;
    EXPECT_THAT(svg, HasSubstr(fmt::format("{:.1f} {:.1f})", middle, c.floating))) << composition.file;
    EXPECT_THAT(svg, HasSubstr(fmt::format("{:.1f} 1200.0)", middle))) << composition.file;
  }
}

// A balloon or a cloud never stands behind the home page's button columns at any width that the game grows a picture
// to, nor in the wide picture, which a window of 16:9 sees as drawn, wherever the portrait picture has it and however
// large it is; nor does one that the portrait shows whole leave the picture.
TEST(WideningTest, AFloatingPieceKeepsOutOfTheButtonColumnsAsThePictureGrows) {
  constexpr float STEPS = 50;
  for (size_t c = 1; c < SCENERY_COMPOSITIONS.size(); ++c) {
    const SceneryComposition& composition = SCENERY_COMPOSITIONS[c];
    const float until =
        c + 1 < SCENERY_COMPOSITIONS.size() ? SCENERY_COMPOSITIONS[c + 1].FitsFrom() : SCENERY_WIDEST_WINDOW;
    const float growth = std::max(1.0f, until / composition.width);
    const Widening widening(composition);
    for (const float x : {40.0f, 160.0f, 330.0f, 500.0f, 620.0f, 700.0f, 980.0f, 1190.0f, 1280.0f}) {
      for (const float reach : {30.0f, 100.0f, 190.0f}) {
        const float from = widening.FloatingAcross(x, reach) - composition.width * 0.5f;
        const bool whole = x >= reach && x + reach <= 1320;
        EXPECT_TRUE(!whole || std::abs(from) + reach <= composition.width * 0.5f + 0.01f)
            << composition.file << " " << x;
        for (float step = 0; step <= STEPS; ++step) {
          const float grown = 1 + (growth - 1) * step / STEPS;
          const float column = SceneryColumnMiddle(composition.width * grown);
          const bool inside = (std::abs(from) + reach) * grown <= column - SCENERY_COLUMN_WIDTH / 2 + 0.01f;
          const bool beyond = (std::abs(from) - reach) * grown >= column + SCENERY_COLUMN_WIDTH / 2 - 0.01f;
          EXPECT_TRUE(inside || beyond) << composition.file << " grown " << grown << " from " << x << " reaching "
                                        << reach << " stands at " << from;
        }
      }
    }
  }
}

// The portrait picture is drawn as it stands, so its own suns, moons and balloons keep clear of home's button columns
// by where they are drawn: from a window of 9:21, which grows the picture about its lawn to cover the height and lifts
// the columns up its sky, to the widest that it is shown at. Clouds, streaks of haze and the flags of a garland
// across the sky may drift behind a button.
TEST(WideningTest, ThePortraitPicturesSunsMoonsAndBalloonsStandClearOfTheButtonColumns) {
  constexpr float CANVAS_HEIGHT = 2347;
  constexpr float LAWN_BELOW_MIDDLE = 327;
  constexpr float COLUMN_TOP = 270;
  constexpr float COLUMN_HEIGHT = 1100;
  // A sun counts its bright disc, not the faint halo around it.
  constexpr float SUN_DISC = 80;
  const auto wanted = [](const YAML::Node& item) {
    const std::string use = item["use"] ? item["use"].Scalar() : "";
    return Widening::Floats(item) && item["each"] && !use.empty() && !use.starts_with("cloud") && use != "flag";
  };
  size_t pieces = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(LORAMEL_CONTENT) / "drawings/scenery")) {
    const Sketchbook book(
        {{std::filesystem::path(LORAMEL_CONTENT) / "drawings/shared/landscape.yaml", ""}, {entry.path(), ""}});
    const std::string name = entry.path().stem().string();
    for (const YAML::Node& item : book.Get("scenery").value) {
      if (!wanted(item)) continue;
      const std::string use = item["use"].Scalar();
      const float reach = use == "sun" ? SUN_DISC : Widening::FloatingReach(item, book.Get(use).value);
      for (const Affine& copy : PlaceCopies(item)) {
        if (copy.origin.x <= 0 || copy.origin.x >= SCENERY_WIDTH) continue;
        ++pieces;
        const float size = glm::length(copy.xAxis) * reach;
        const float side = std::abs(copy.origin.x - SCENERY_WIDTH / 2);
        // A window as wide as the canvas from 9:21 to 9:16, then wider up to the next composition.
        for (const Vec2 window : {Vec2(1320, 1320 * 21 / 9.0f), Vec2(1320, 2900), Vec2(1320, CANVAS_HEIGHT),
                                  Vec2(1386, CANVAS_HEIGHT), Vec2(SCENERY_COMPOSITIONS[1].FitsFrom(), CANVAS_HEIGHT)}) {
          const float grown =
              std::max({1.0f, window.x / SCENERY_WIDTH, (window.y / 2 + LAWN_BELOW_MIDDLE) / SCENERY_LAWN});
          const float column = SceneryColumnMiddle(window.x);
          // The columns' top and foot, as far down the picture from its top as it is grown.
          const float top = SCENERY_LAWN - (window.y / 2 - COLUMN_TOP + LAWN_BELOW_MIDDLE) / grown;
          const float foot = top + COLUMN_HEIGHT / grown;
          const bool above = copy.origin.y + size <= top || copy.origin.y - size >= foot;
          const bool inside = (side + size) * grown <= column - SCENERY_COLUMN_WIDTH / 2;
          const bool beyond = (side - size) * grown >= column + SCENERY_COLUMN_WIDTH / 2;
          EXPECT_TRUE(above || inside || beyond)
              << name << "'s " << item["use"].Scalar() << " at " << copy.origin.x << ", " << copy.origin.y
              << " in a window of " << window.x << " by " << window.y;
        }
      }
    }
  }
  EXPECT_GT(pieces, 10u);
}

// Every landmark of every scenery, a group marked `landmark: true`, stands clear of home's buttons with every event
// on, in every composition at every shape of window from 9:21 to 21:9 and a little past: each column's buttons, from
// the top of the first one's rank tag to the foot of the last one's label, and the top bar's.
TEST(WideningTest, EveryLandmarkStandsClearOfHomesButtonsAtEveryShape) {
  constexpr float CANVAS_HEIGHT = 2347;
  constexpr float LAWN_BELOW_MIDDLE = 327;
  const auto buttons = [](Vec2 window) {
    const float top = window.y / 2 - 270;
    const float column = SceneryColumnMiddle(window.x);
    const float half = SCENERY_COLUMN_WIDTH / 2;
    const float page = std::min(window.x, SCENERY_WIDEST_PAGE) / 2;
    return std::vector<Rect>{{{-column - half, top - 102 - 2 * 276 - 120}, {-column + half, top + 21}},
                             {{column - half, top - 102 - 3 * 276 - 120}, {column + half, top + 21}},
                             {{-page + 40, window.y / 2 - 210}, {-page + 212, window.y / 2}},
                             {{page - 620, window.y / 2 - 210}, {page - 38, window.y / 2}}};
  };
  const Vec2 shapes[] = {{450, 1050}, {600, 1300},  {594, 1056},  {700, 1000},  {750, 1000},  {800, 1000},
                         {900, 1000}, {1000, 1000}, {1100, 1000}, {1225, 1000}, {1300, 1000}, {1280, 720},
                         {1600, 900}, {1920, 1080}, {2240, 1000}, {2520, 1080}, {2800, 1080}};
  // Each scenery is drawn with the flower of a section that shows it, which the lawn's corners bloom with.
  const std::filesystem::path drawings = std::filesystem::path(LORAMEL_CONTENT) / "drawings";
  std::map<std::string, std::string> flowers;
  for (const auto& part : YAML::LoadFile(std::filesystem::path(LORAMEL_CONTENT) / "sections/sections.yaml")) {
    const auto add = [&](const YAML::Node& section) {
      if (section.IsMap() && section["scenery"]) flowers[section["scenery"].Scalar()] = section["flower"].Scalar();
    };
    if (part.second.IsMap()) add(part.second);
    for (const auto& section : part.second) {
      if (part.second.IsSequence()) add(section);
    }
  }
  size_t landmarks = 0;
  for (const auto& entry : std::filesystem::directory_iterator(drawings / "scenery")) {
    if (!flowers.contains(entry.path().stem().string())) continue;
    const Sketchbook book({{drawings / "shared/plant.yaml", ""},
                           {drawings / "flowers" / (flowers[entry.path().stem().string()] + ".yaml"), ""},
                           {drawings / "shared/landscape.yaml", ""},
                           {entry.path(), ""}});
    const std::string name = entry.path().stem().string();
    std::vector<std::vector<Rect>> placed;
    for (const SceneryComposition& composition : SCENERY_COMPOSITIONS) {
      Sketch sketch(book, {composition.width, 2868});
      sketch.DrawWide("scenery", Widening(composition));
      placed.push_back(sketch.Landmarks());
    }
    landmarks += placed.front().size();
    for (const Vec2 shape : shapes) {
      const float scale = std::min(shape.x / SCENERY_WIDTH, shape.y / CANVAS_HEIGHT);
      const Vec2 window = shape / scale;
      size_t shown = 0;
      for (size_t c = 1; c < SCENERY_COMPOSITIONS.size(); ++c) {
        if (SCENERY_COMPOSITIONS[c].FitsFrom() <= window.x) shown = c;
      }
      const float width = SCENERY_COMPOSITIONS[shown].width;
      const float grown = std::max({1.0f, window.x / width, (window.y / 2 + LAWN_BELOW_MIDDLE) / SCENERY_LAWN});
      for (const Rect& landmark : placed[shown]) {
        // Where it stands in the window, y up from the middle.
        const Rect seen{
            {(landmark.min.x - width / 2) * grown, (SCENERY_LAWN - landmark.max.y) * grown - LAWN_BELOW_MIDDLE},
            {(landmark.max.x - width / 2) * grown, (SCENERY_LAWN - landmark.min.y) * grown - LAWN_BELOW_MIDDLE}};
        for (const Rect& button : buttons(window)) {
          const bool apart = seen.max.x <= button.min.x || seen.min.x >= button.max.x || seen.max.y <= button.min.y ||
                             seen.min.y >= button.max.y;
          EXPECT_TRUE(apart) << name << "'s landmark at " << landmark.min.x << "-" << landmark.max.x << ", "
                             << landmark.min.y << "-" << landmark.max.y << " of the "
                             << SCENERY_COMPOSITIONS[shown].file << " picture stands behind a button at " << shape.x
                             << " by " << shape.y;
        }
      }
    }
  }
  EXPECT_GE(landmarks, 17u);
}

TEST_F(ArtSourcesTest, TheChecksFindWhatIsMissing) {
  Put("sections/sections.yaml", "journey:\n  - {id: 99, levels: 2}\nlegendary:\n  - {id: l1, avatar: 999}");
  Put("sections/section_texts.yaml", "0: {}\nl1: {}");
  Put("sections/daily_texts.yaml", "1: {}\n77: {}");
  Put("remote/daily_progress_parameter_v2.json", "{\"0\":\n{\"reward_progress\": \"1-d|1,2-c|5+d|77\"}}");
  EXPECT_THAT(Check(CheckBundles, Resources::DefaultFolder()),
              ElementsAre(HasSubstr("v2.json:2: there is no bundle \"daily77\""),
                          HasSubstr("sections.yaml:2: section 99 has 2 levels, fewer than 3"),
                          HasSubstr("sections.yaml:2: section 99 has no texts"),
                          HasSubstr("sections.yaml:2: the sections hold 2 levels, and the game has 300"),
                          HasSubstr("sections.yaml:2: there is no bundle \"section99\""),
                          HasSubstr("sections.yaml:2: there is no bundle \"section99_small\""),
                          HasSubstr("sections.yaml:4: there is no picture \"avatars/999\"")));

  EXPECT_THAT(Check(CheckSounds, _folder.Path()),
              AllOf(Contains(HasSubstr("sound/word_select_11.ogg")), Contains(HasSubstr("sound/music_2.ogg"))));
}

Clip Steady(float level, float seconds) {
  const std::vector<float> samples(static_cast<size_t>(seconds * Clip::SAMPLE_RATE) * Clip::CHANNELS, level);
  return Clip::FromRaw({reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

TEST(ClipTest, ALoopKeepsItsTailAtItsStart) {
  Clip clip = Steady(0.25f, 1.5f);
  clip.FoldIntoLoop(1);
  EXPECT_FLOAT_EQ(clip.Seconds(), 1);
  EXPECT_FLOAT_EQ(clip.Peak(), 0.5f);
}

TEST(ClipTest, LevellingReachesTheLoudnessButNeverClips) {
  Clip clip = Steady(0.5f, 0.2f);
  clip.Level(-20, 0.1f);
  EXPECT_THAT(clip.Peak(), FloatNear(0.1f, 1e-4f));
  clip.Level(6, 0.1f);
  EXPECT_LT(clip.Peak(), 0.9f);
}

}  // namespace
}  // namespace loramel
