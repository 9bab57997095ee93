#include "content/steps/sketched_sprites.h"

#include "content/drawing/drawing_files.h"
#include "content/drawing/sketch.h"
#include "content/steps/pictures.h"

namespace loramel {

namespace {

Vec2 ReadVector(const YAML::Node& node) { return {node[0].as<float>(), node[1].as<float>()}; }

}  // namespace

std::map<std::string, Vec2> BuildSketchedSprites(Build& build) {
  const SourceFile list = build.Source("drawings/sprites.yaml");
  std::map<std::string, Vec2> sizes;
  if (!std::filesystem::exists(list.path)) return sizes;

  for (const YAML::Node& sheet : list.ReadYaml()) {
    const DrawingFiles files(build, sheet["files"].as<std::vector<std::string>>());
    const Vec2 size = ReadVector(sheet["size"]);
    const Vec2 origin = sheet["origin"] ? ReadVector(sheet["origin"]) : size * 0.5f;
    const float scale = sheet["scale"].as<float>(1);
    const Recipe recipe = files.RecipeFor(fmt::format("{} {} {} {} {}", size.x, size.y, origin.x, origin.y, scale));

    for (const auto& sprite : sheet["sprites"]) {
      const std::string shape = sprite.second.Scalar();
      sizes[sprite.first.Scalar()] = size;
      build.Make("pictures/" + sprite.first.Scalar() + ".png", list.At(sprite.first), Recipe(recipe).Add(shape), [=] {
        const Sketchbook book(files.Sources());
        return RasterizeSvg(Sketch(book, size, origin).Draw(shape).ToSvg(), scale);
      });
    }
  }
  return sizes;
}

}  // namespace loramel
