#include "content/sections/bundles.h"

#include <nlohmann/json.hpp>

#include <span>

#include "content/drawing/sketch.h"
#include "content/sections/plant.h"
#include "content/steps/pictures.h"
#include "engine/base/strings.h"

namespace loramel {

namespace {

constexpr Vec2 SCENERY_SIZE{1320, 2868};
constexpr Vec2 EMBLEM_SIZE{480, 480};
constexpr float SMALL_SCALE = 0.5f;
// The wider compositions are seen only where the canvas is short, so half the pixels serve them as well as full ones do
// the portrait picture.
constexpr float WIDE_SCALE = 0.5f;
// The widest is seen only in windows past 5:2, which are short: even a desktop's 5120 by 1440 draws the canvas at 0.6
// of a pixel to the unit, and fewer serve a soft sky.
constexpr float PANORAMA_SCALE = 0.4f;
constexpr float HEADER_PIXELS = 256;
constexpr float PARTICLE_PIXELS = 128;

// The pot's right side, from the middle of the plant's picture with y down.
constexpr Vec2 INFO_BUTTON{150, 470};

// The portrait picture stands as drawn but for its landmarks, which keep clear of home's buttons.
std::string Scenery(const Sketchbook& book, float scale) {
  const Widening portrait(SCENERY_COMPOSITIONS.front());
  return PngToJpeg(RasterizeSvg(Sketch(book, SCENERY_SIZE).DrawWide("scenery", portrait).ToSvg(), scale));
}

std::string WideScenery(const Sketchbook& book, const SceneryComposition& composition) {
  const Widening widening(composition);
  const float scale = &composition == &SCENERY_COMPOSITIONS.back() ? PANORAMA_SCALE : WIDE_SCALE;
  return PngToJpeg(
      RasterizeSvg(Sketch(book, {widening.Width(), SCENERY_SIZE.y}).DrawWide("scenery", widening).ToSvg(), scale));
}

std::string Plant(const Sketchbook& book, Growth growth, float scale = 1) {
  return RasterizeSvg(DrawPottedPlant(book, growth), scale);
}

std::string Emblem(const Sketchbook& book, std::string_view shape, float pixels) {
  return RasterizeSvg(Sketch(book, EMBLEM_SIZE, EMBLEM_SIZE * 0.5f).Draw(shape).ToSvg(), pixels / EMBLEM_SIZE.x);
}

std::string Manifest(const std::string& sectionId) {
  return nlohmann::json{{"sectionId", sectionId}, {"infoButtonCoordinates", {INFO_BUTTON.x, INFO_BUTTON.y}}}.dump();
}

BundleFiles WithoutStages(const Sketchbook& book, const std::string& sectionId) {
  BundleFiles files{{"manifest.json", Manifest(sectionId)},
                    {fmt::format("{}.jpg", SCENERY_COMPOSITIONS[0].file), Scenery(book, 1)},
                    {"finalFlowerSprite.png", Plant(book, Growth::FULL_BLOOM)},
                    {"gameHeaderFlowerSprite.png", Emblem(book, "blossom", HEADER_PIXELS)},
                    {"singleFlowerParticleTexture.png", Emblem(book, "blossom", PARTICLE_PIXELS)},
                    {"flowerParticleSystemTexture.png", Emblem(book, "loosePetal", PARTICLE_PIXELS)}};
  for (const SceneryComposition& composition : std::span(SCENERY_COMPOSITIONS).subspan(1)) {
    files[fmt::format("{}.jpg", composition.file)] = WideScenery(book, composition);
  }
  return files;
}

}  // namespace

BundleFiles DrawSectionBundle(const Sketchbook& book, const std::string& sectionId) {
  BundleFiles files = WithoutStages(book, sectionId);
  files["flowerStage0.png"] = Plant(book, Growth::SPROUT);
  files["flowerStage1.png"] = Plant(book, Growth::BUDDING);
  files["flowerStage2.png"] = Plant(book, Growth::FLOWERING);
  return files;
}

BundleFiles DrawLegendaryBundle(const Sketchbook& book, const std::string& sectionId) {
  BundleFiles files = WithoutStages(book, sectionId);
  files["flowerStage0.png"] = files.at("finalFlowerSprite.png");
  return files;
}

BundleFiles DrawSmallBundle(const Sketchbook& book, const std::string& sectionId) {
  return {{"manifest.json", Manifest(sectionId)},
          {"background.jpg", Scenery(book, SMALL_SCALE)},
          {"finalFlowerSprite.png", Plant(book, Growth::FULL_BLOOM, SMALL_SCALE)}};
}

BundleFiles DrawDailyBundle(const Sketchbook& book, const std::string& flowerId) {
  const std::optional<int> id = ParseInt(flowerId);
  if (!id) Fail("a daily flower's id is a number, which \"{}\" is not", flowerId);
  return {{"manifest.json", nlohmann::json{{"dailyFlowerId", *id}}.dump()},
          {"dailyFlowerSprite.png", Plant(book, Growth::FULL_BLOOM)}};
}

}  // namespace loramel
