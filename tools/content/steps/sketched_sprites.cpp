/*
 * Registers a picture for each sprite of each sheet in one YAML list, drawn by Sketch and
 * rasterized with RasterizeSvg. Sprites of a sheet share its size, origin, scale and drawing
 * files, so these are read and checked once, and the sheet's recipe is the base for each sprite's
 * own. The returned map is filled during registration, so a caller can index the sizes without
 * waiting for a picture.
 */
#include "content/steps/sketched_sprites.h"

#include "content/drawing/drawing_files.h"
#include "content/drawing/sketch.h"
#include "content/drawing/widening.h"
#include "content/sections/packing.h"
#include "content/steps/pictures.h"

namespace loramel {

namespace {

Vec2 ReadVector(const YAML::Node& node) { return {node[0].as<float>(), node[1].as<float>()}; }

}  // namespace

std::map<std::string, SketchedSprite> BuildSketchedSprites(Build& build) {
  const SourceFile list = build.Source("drawings/sprites.yaml");
  std::map<std::string, SketchedSprite> sizes;
  // A project without this list has no sketched sprites, which is not an error.
  if (!std::filesystem::exists(list.path)) return sizes;

  for (const YAML::Node& sheet : list.ReadYaml()) {
    const DrawingFiles files(build, sheet["files"].as<std::vector<std::string>>());
    const Vec2 size = ReadVector(sheet["size"]);
    // Without an origin the middle is used: a size of 200 by 100 gives (100, 50).
    const Vec2 origin = sheet["origin"] ? ReadVector(sheet["origin"]) : size * 0.5f;
    const float scale = sheet["scale"].as<float>(1);
    // The loading screen's scenery is the first picture a player waits for.
    const bool opaque = sheet["opaque"].as<bool>(false);
    // A scenery laid out again for wider windows, from the same shapes, as one of the game's compositions is.
    const float spread = sheet["spread"].as<float>(1);
    const bool wide = spread != 1;
    // The spread is matched exactly, so a sheet must give the same number as the table. For an
    // ordinary sheet the result is not used.
    const auto* composition = std::ranges::find(SCENERY_COMPOSITIONS, spread, &SceneryComposition::spread);
    // The end is tested first, because `composition` may only be dereferenced when one was found.
    if (wide && (composition == SCENERY_COMPOSITIONS.end() || composition->width != size.x)) {
      FailAt(list.At(sheet["spread"]),
             "a wider scenery has the spread and the width of one of the game's compositions");
    }
    // Whatever changes the pixels has to be in here, or an old picture would be kept. The widening
    // recipe is added only for wide sheets, so a change to it leaves the others as they are.
    const Recipe recipe = files.RecipeFor(fmt::format("{} {} {} {} {} {} {} {}", size.x, size.y, origin.x, origin.y,
                                                      scale, opaque, spread, wide ? WIDENING_RECIPE : ""));

    for (const auto& sprite : sheet["sprites"]) {
      const std::string shape = sprite.second.Scalar();
      const std::string file = sprite.first.Scalar() + (opaque ? ".jpg" : ".png");
      sizes[sprite.first.Scalar()] = {size, opaque ? file : ""};
      // Add works on a copy of the sheet's recipe; otherwise each sprite would also carry the
      // shapes before it.
      build.Make("pictures/" + file, list.At(sprite.first), Recipe(recipe).Add(shape), [=] {
        const Sketchbook book(files.Sources());
        Sketch sketch(book, size, origin);
        if (wide) {
          sketch.DrawWide(shape, Widening(*composition));
        } else {
          sketch.Draw(shape);
        }
        const std::string png = RasterizeSvg(sketch.ToSvg(), scale);
        return opaque ? PngToJpeg(png) : png;
      });
    }
  }
  return sizes;
}

}  // namespace loramel
