/*
 * Turns SVG sources into PNG pictures and collects their sizes in one index. DrawingsOf expands a
 * source into its finished drawings, filling marks and extending names; each drawing then feeds
 * IndexEntry, which runs at once, and the function handed to Build::Make, which rasterizes the
 * same text. Attributes of the root element steer both paths. The sketched sprites join the same
 * index last, so it is written only after both kinds are in it.
 */
#include "content/steps/pictures.h"

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include "content/pipeline/program.h"
#include "content/steps/sketched_sprites.h"
#include "engine/base/strings.h"

namespace loramel {

namespace {

struct Drawing {
  std::string sprite;
  std::string svg;
  Location location;
};

// The space-separated items in an attribute of the root element; none when it is absent.
std::vector<std::string> RootAttribute(const Drawing& drawing, std::string_view attribute) {
  // Without an "<svg" the search gives npos; clamping it to the size makes `root` empty, where
  // substr would otherwise throw.
  const size_t start = std::min(drawing.svg.find("<svg"), drawing.svg.size());
  const std::string root = ReplaceAll(drawing.svg.substr(start, drawing.svg.find('>', start) - start), "\n", " ");
  // The leading space keeps "width" from matching inside "stroke-width". It also finds an
  // attribute that begins a line, because newlines became spaces above.
  const std::string opening = fmt::format(" {}=\"", attribute);
  const size_t found = root.find(opening);
  if (found == root.npos) return {};
  const size_t first = found + opening.size();
  return Split(root.substr(first, root.find('"', first) - first), " ");
}

// Exactly `count` numbers, or none when the attribute is absent.
std::vector<float> RootNumbers(const Drawing& drawing, std::string_view attribute, size_t count) {
  const std::vector<std::string> items = RootAttribute(drawing, attribute);
  if (items.empty()) return {};
  std::vector<float> numbers;
  for (const std::string& item : items) {
    if (const auto number = ParseFloat(item)) numbers.push_back(*number);
  }
  // Items that do not parse were skipped above, so both counts are compared: "4 4 x 4" has four
  // items but only three numbers, and fails.
  if (items.size() != count || numbers.size() != count) {
    FailAt(drawing.location, fmt::format("\"{}\" must hold {} plain number(s)", attribute, count));
  }
  return numbers;
}

nlohmann::json IndexEntry(const Drawing& drawing) {
  const auto width = RootNumbers(drawing, "width", 1);
  const auto height = RootNumbers(drawing, "height", 1);
  if (width.empty() || height.empty()) FailAt(drawing.location, "the svg element needs a width and a height");
  nlohmann::json entry{{"width", width[0]}, {"height", height[0]}};
  if (const auto slice = RootNumbers(drawing, "data-slice", 4); !slice.empty()) entry["slice"] = slice;
  return entry;
}

// Two patterns and three variants give six drawings. Each pattern is copied for each variant, so
// one variant's values never reach the next.
std::vector<Drawing> Vary(const std::vector<Drawing>& patterns, const SourceFile& variants) {
  std::vector<Drawing> drawings;
  for (const auto& variant : variants.ReadYaml()) {
    for (Drawing drawing : patterns) {
      if (variant.first.Scalar() != "default") drawing.sprite += '_' + variant.first.Scalar();
      for (const auto& value : variant.second) {
        // Marks that this variant does not name stay in the text, for a later pass to fill.
        drawing.svg = ReplaceAll(drawing.svg, "${" + value.first.Scalar() + '}', value.second.Scalar());
      }
      drawings.push_back(std::move(drawing));
    }
  }
  return drawings;
}

std::vector<Drawing> DrawingsOf(const SourceFile& source) {
  std::vector<Drawing> drawings{{source.name, source.Read(), {source.path}}};
  // With shared variants "day" and "night" and an own file holding "default" and "pressed",
  // button.svg becomes button_day, button_night, button_day_pressed and button_night_pressed.
  for (const std::string& name : RootAttribute(drawings[0], "data-variants")) {
    drawings = Vary(drawings, {source.path.parent_path() / name});
  }
  const SourceFile ownVariants{std::filesystem::path(source.path).replace_extension(".yaml")};
  if (std::filesystem::exists(ownVariants.path)) drawings = Vary(drawings, ownVariants);

  // Checked only after the last pass, since a mark that one file leaves open may be filled by the
  // next.
  for (const Drawing& drawing : drawings) {
    const size_t mark = drawing.svg.find("${");
    if (mark == drawing.svg.npos) continue;
    FailAt(Location::Of(source.path, drawing.svg, mark),
           fmt::format("\"{}\" has no value for this mark", drawing.sprite));
  }
  return drawings;
}

}  // namespace

std::string RasterizeSvg(std::string_view svg, float scale) {
  // Given no file name, rsvg-convert reads the drawing from standard input and writes the PNG to
  // standard output.
  return RunProgram({"rsvg-convert", fmt::format("--zoom={}", scale)}, svg);
}

void BuildPictures(Build& build) {
  auto index = nlohmann::json::object();
  for (const SourceFile& source : build.Sources("art", ".svg")) {
    for (const Drawing& drawing : DrawingsOf(source)) {
      index[drawing.sprite] = IndexEntry(drawing);
      // The recipe holds the text with its values filled in. That text includes data-scale, so the
      // scale needs no entry of its own.
      build.Make("pictures/" + drawing.sprite + ".png", drawing.location, Recipe("picture 1").Add(drawing.svg),
                 [drawing] {
                   const auto scale = RootNumbers(drawing, "data-scale", 1);
                   // A drawing 40 units wide with a data-scale of 2 becomes 80 pixels wide, while
                   // its index entry still says 40.
                   return RasterizeSvg(drawing.svg, scale.empty() ? 1 : scale[0]);
                 });
    }
  }
  for (const auto& [name, sprite] : BuildSketchedSprites(build)) {
    index[name] = {{"width", sprite.size.x}, {"height", sprite.size.y}};
    if (!sprite.file.empty()) index[name]["file"] = sprite.file;
  }
  build.Write("pictures/index.json", index.dump());
}

}  // namespace loramel
