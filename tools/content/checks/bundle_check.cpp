/*
 * Compares the sections, daily flowers and collection track that the project lists with the
 * bundles, pictures and texts that have to go with them. CheckBundles runs three passes that share
 * nothing but the Project, to which they report each mistake with its location. Lists and texts
 * come from the project's sources, while bundles and pictures are looked up in Resources, so the
 * resources have to be in place beforehand.
 */
#include "content/checks/bundle_check.h"

#include <yaml-cpp/yaml.h>

#include "content/checks/font_coverage.h"
#include "content/levels/level_curve.h"
#include "economy/rewards/reward_text.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "host/asset_bundle.h"

namespace loramel {

namespace {

constexpr int MIN_SECTION_LEVELS = 3;

void CheckBundle(Project& project, const std::string& name, const Location& location) {
  // A zip that is there but cannot be unpacked gets the same report as one that is missing.
  const std::optional<std::string> zip = Resources::Get().TryRead("bundles/" + name + ".zip");
  if (!zip || !AssetBundle::Unpack(*zip)) project.Report(location, fmt::format("there is no bundle \"{}\"", name));
}

// The ids that the file has texts for.
std::set<std::string> CheckFlowerTexts(Project& project, std::string_view file) {
  const FontCoverage& fonts = project.Fonts();
  const SourceFile source = project.Source(file);
  std::set<std::string> ids;
  // The file nests three levels: the flower's id, a field, and the translations of that field.
  // Each text is checked against the fonts with the location of its own key, so a report points at
  // the one translation.
  for (const auto& flower : source.ReadYaml()) {
    // An entry is enough for an id to count as described, even if it has no fields.
    ids.insert(flower.first.Scalar());
    for (const auto& field : flower.second) {
      for (const auto& translation : field.second)
        fonts.Check(translation.second.Scalar(), source.At(translation.first));
    }
  }
  return ids;
}

void CheckSections(Project& project) {
  const std::set<std::string> described = CheckFlowerTexts(project, "sections/section_texts.yaml");
  const SourceFile list = project.Source("sections/sections.yaml");
  const YAML::Node all = list.ReadYaml();

  // The game asks for these two by name, whatever the lists say.
  for (const std::string id : {"0", "l1"}) {
    // No list entry stands for these ids here, so a report names the file alone.
    CheckBundle(project, "section" + id, {list.path});
    if (!described.contains(id)) project.Report({list.path}, fmt::format("section {} has no texts", id));
  }
  int levelCount = 0;
  for (const YAML::Node& section : all["journey"]) {
    const auto id = section["id"].as<std::string>();
    // A count that is missing or not a number becomes 0, and is then reported as too few.
    const int levels = section["levels"].as<int>(0);
    levelCount += levels;
    // Its three stages need a level each.
    if (levels < MIN_SECTION_LEVELS) {
      project.Report(list.At(section),
                     fmt::format("section {} has {} levels, fewer than {}", id, levels, MIN_SECTION_LEVELS));
    }
    CheckBundle(project, "section" + id, list.At(section));
    CheckBundle(project, "section" + id + "_small", list.At(section));
    if (!described.contains(id)) project.Report(list.At(section), fmt::format("section {} has no texts", id));
  }
  // The total has to match exactly, so a surplus is reported as well as a shortfall. Sections of 3
  // and 5 levels add 8 to it, and those reported as too short are counted too.
  if (levelCount != LEVEL_COUNT) {
    project.Report(list.At(all["journey"]),
                   fmt::format("the sections hold {} levels, and the game has {}", levelCount, LEVEL_COUNT));
  }
  // For these sections neither a small bundle, a number of levels nor texts are checked, but each
  // has to name an avatar that has a picture.
  for (const YAML::Node& section : all["legendary"]) {
    CheckBundle(project, "section" + section["id"].as<std::string>(), list.At(section));
    const std::string avatar = "avatars/" + section["avatar"].as<std::string>("");
    if (!Resources::Get().Exists("pictures/" + avatar + ".png")) {
      project.Report(list.At(section), fmt::format("there is no picture \"{}\"", avatar));
    }
  }
}

void CheckDailyFlowers(Project& project) {
  const std::set<std::string> described = CheckFlowerTexts(project, "sections/daily_texts.yaml");
  const SourceFile source = project.Source("remote/daily_progress_parameter_v2.json");
  const std::string text = source.Read();
  for (const Json& phase : Json::parse(text)) {
    const std::string track = phase.at("reward_progress");
    // The parsed value carries no position, so the track is searched for in the raw text. Phases
    // with identical tracks all get the location of the first.
    const Location location = Location::Of(source.path, text, text.find(track));
    for (const Milestone& milestone : ParseMilestones(track)) {
      for (const auto& [type, amount] : milestone.rewards) {
        if (type != ItemType::DAILY_FLOWER) continue;
        // For a daily flower the amount is not a quantity but the flower's id: an amount of 12
        // asks for the bundle "daily12" and the texts under "12".
        const std::string id = std::to_string(amount);
        CheckBundle(project, "daily" + id, location);
        if (!described.contains(id)) project.Report(location, fmt::format("daily flower {} has no texts", id));
      }
    }
  }
}

// The collection pays its last stage when the last flower is in, journey and daily ones alike, so the stages take as
// many flowers as there are. A section added without a stage would leave the track paying short of the whole
// collection, or beyond it.
void CheckCollectionTrack(Project& project) {
  const SourceFile track = project.Source("remote/collection_progress_parameter.txt");
  // A project without this file has no track to compare.
  if (!std::filesystem::exists(track.path)) return;
  const YAML::Node all = project.Source("sections/sections.yaml").ReadYaml();
  // A list that is absent counts as 0 flowers.
  const auto count = [&](const char* list) { return all[list] ? static_cast<int>(all[list].size()) : 0; };
  const int journey = count("journey");
  const int daily = count("daily");
  int taken = 0;
  // Each threshold counts only its own stage's flowers and is no running total, so they are added
  // up: stages of 5, 10 and 15 take 30 flowers.
  for (const Milestone& stage : ParseMilestones(Trim(track.Read()))) taken += stage.threshold;
  if (taken != journey + daily) {
    project.Report({track.path}, fmt::format("the collection's stages take {} flowers, and sections/sections.yaml has "
                                             "{}: {} of the journey and {} daily ones",
                                             taken, journey + daily, journey, daily));
  }
}

}  // namespace

void CheckBundles(Project& project) {
  CheckSections(project);
  CheckDailyFlowers(project);
  CheckCollectionTrack(project);
}

}  // namespace loramel
