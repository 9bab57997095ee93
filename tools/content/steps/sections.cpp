/*
 * Derives the zipped bundles and the remote lists of sections from one YAML file, so that the two
 * agree on ids. MakeBundle gathers the drawings that an entry needs and leaves the composition to
 * the drawer passed in. Two further YAML files go through TextTable, which refuses gaps. The
 * section table is then stored twice, as it is and zipped, while the daily table is stored only as
 * it is.
 */
#include "content/steps/sections.h"

#include <nlohmann/json.hpp>

#include "content/drawing/drawing_files.h"
#include "content/drawing/widening.h"
#include "content/sections/bundles.h"
#include "core/localization/devad_language.h"

namespace loramel {

namespace {

using BundleDrawer = BundleFiles (*)(const Sketchbook&, const std::string& id);

// `name` has "{}" where the entry's id goes.
void MakeBundle(Build& build, const SourceFile& list, const YAML::Node& entry, std::string_view name,
                BundleDrawer draw) {
  // Both the recipe and the Sketchbook are built from this list, so a drawing that a drawer uses
  // has to be named here. An entry without scenery gets two files, one with scenery four.
  std::vector<std::string> drawings = {"shared/plant", "flowers/" + entry["flower"].as<std::string>()};
  if (entry["scenery"]) drawings.insert(drawings.end(), {"shared/landscape", "scenery/" + entry["scenery"].Scalar()});
  const DrawingFiles files(build, drawings);

  const auto id = entry["id"].as<std::string>();
  // The inner format fills the id into the name: "section{}_small" with the id 12 gives
  // bundles/section12_small.zip. It needs fmt::runtime because the pattern is a parameter, not a
  // constant.
  const std::string resource = fmt::format("bundles/{}.zip", fmt::format(fmt::runtime(name), id));
  // A journey section makes two bundles from the same drawings; the resource name in the recipe
  // keeps them apart.
  build.Make(resource, list.At(entry), files.RecipeFor(resource).Add(WIDENING_RECIPE),
             [=] { return Zip(draw(Sketchbook(files.Sources()), id)); });
}

// The ordered JSON type keeps the members in the order they are added, and the array follows the
// order of the list. A section with id 3 and 20 levels gives {"s":"3","l":20}, with "a" added only
// when it has an avatar.
nlohmann::ordered_json Parameters(const YAML::Node& sections) {
  auto parameters = nlohmann::ordered_json::array();
  for (const YAML::Node& section : sections) {
    parameters.push_back({{"s", section["id"].as<std::string>()}, {"l", section["levels"].as<int>()}});
    if (section["avatar"]) parameters.back()["a"] = section["avatar"].Scalar();
  }
  return parameters;
}

// A line for each field of each flower: the flower's id with the field's initial, then a cell for each language.
// The game finds a language's cell by its number in `DevadLanguage`.
std::string TextTable(const SourceFile& source, const std::vector<std::string>& fields) {
  // A copy is sorted by enum value, so the order in which LANGUAGES is declared does not affect
  // the columns.
  auto columns = LANGUAGES;
  std::ranges::sort(columns, {}, &LanguageInfo::language);
  std::string table = "key";
  for (const LanguageInfo& language : columns) table += fmt::format("\t{}", language.code);
  for (const auto& flower : source.ReadYaml()) {
    for (const std::string& field : fields) {
      // The field "name" of the flower "rose" has the key "rosen". Fields of one table must
      // therefore begin with different letters, and none may be empty.
      table += fmt::format("\r\n{}{}", flower.first.Scalar(), field.front());
      for (const LanguageInfo& language : columns) {
        const YAML::Node translations = flower.second[field];
        const auto text = translations ? translations[std::string(language.code)].as<std::string>("") : "";
        // A missing field or language reads as an empty text and fails here too. A tab or a line
        // break inside a text would shift the cells or rows after it.
        if (text.empty() || text.find_first_of("\t\r\n") != text.npos) {
          FailAt(source.At(flower.first), fmt::format("the {} in {} must be one line of text", field, language.code));
        }
        table += '\t' + text;
      }
    }
  }
  return table;
}

}  // namespace

void BuildSections(Build& build) {
  const SourceFile list = build.Source("sections/sections.yaml");
  const YAML::Node all = list.ReadYaml();

  // The fallback is a single entry with a bundle of its own, and it is not listed in the remote
  // parameters below.
  MakeBundle(build, list, all["fallback"], "section{}", DrawSectionBundle);
  for (const YAML::Node& section : all["journey"]) {
    MakeBundle(build, list, section, "section{}", DrawSectionBundle);
    MakeBundle(build, list, section, "section{}_small", DrawSmallBundle);
  }
  for (const YAML::Node& section : all["legendary"]) MakeBundle(build, list, section, "section{}", DrawLegendaryBundle);
  for (const YAML::Node& flower : all["daily"]) MakeBundle(build, list, flower, "daily{}", DrawDailyBundle);

  // Both keys get the same list.
  for (const char* key : {"section_parameters_v3", "section_parameters_v4"}) {
    build.AddRemoteDefault(key, Parameters(all["journey"]).dump(), list.At(all["journey"]));
  }
  build.AddRemoteDefault("legendary_section_parameters", Parameters(all["legendary"]).dump(),
                         list.At(all["legendary"]));

  const SourceFile sectionTexts = build.Source("sections/section_texts.yaml");
  const std::string table = TextTable(sectionTexts, {"country", "name", "description"});
  build.Write("SectionLocalization", table);
  // The whole table is in the recipe, so a change to any text changes the recipe of the zip.
  build.Make("bundles/sectionlocalization.zip", {sectionTexts.path}, Recipe("text bundle 1").Add(table), [table] {
    return Zip({{"sectionlocalization.txt", table}});
  });
  build.Write("DailyLocalization", TextTable(build.Source("sections/daily_texts.yaml"), {"name", "description"}));
}

}  // namespace loramel
