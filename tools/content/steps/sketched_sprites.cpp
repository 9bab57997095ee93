#include "content/steps/sketched_sprites.h"

#include "content/drawing/drawing_files.h"
#include "content/drawing/sketch.h"
#include "content/sections/packing.h"
#include "content/steps/pictures.h"

namespace loramel {

namespace {

Vec2 ReadVector(const YAML::Node& node) { return {node[0].as<float>(), node[1].as<float>()}; }

}  // namespace

std::map<std::string, SketchedSprite> BuildSketchedSprites(Build& build) {
  const SourceFile list = build.Source("drawings/sprites.yaml");
  std::map<std::string, SketchedSprite> sizes;
  if (!std::filesystem::exists(list.path)) return sizes;

  for (const YAML::Node& sheet : list.ReadYaml()) {
    const DrawingFiles files(build, sheet["files"].as<std::vector<std::string>>());
    const Vec2 size = ReadVector(sheet["size"]);
    const Vec2 origin = sheet["origin"] ? ReadVector(sheet["origin"]) : size * 0.5f;
    const float scale = sheet["scale"].as<float>(1);
    // The loading screen's scenery is the first picture a player waits for.
    const bool opaque = sheet["opaque"].as<bool>(false);
    const Recipe recipe =
        files.RecipeFor(fmt::format("{} {} {} {} {} {}", size.x, size.y, origin.x, origin.y, scale, opaque));

    for (const auto& sprite : sheet["sprites"]) {
      const std::string shape = sprite.second.Scalar();
      const std::string file = sprite.first.Scalar() + (opaque ? ".jpg" : ".png");
      sizes[sprite.first.Scalar()] = {size, opaque ? file : ""};
      build.Make("pictures/" + file, list.At(sprite.first), Recipe(recipe).Add(shape), [=] {
        const Sketchbook book(files.Sources());
        const std::string png = RasterizeSvg(Sketch(book, size, origin).Draw(shape).ToSvg(), scale);
        return opaque ? PngToJpeg(png) : png;
      });
    }
  }
  return sizes;
}

}  // namespace loramel
