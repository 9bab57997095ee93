/*
 * Holds the parsed square levels in one lazily created service and looks up the player's current
 * one.
 */
#include "wordsearch/levels/json_level_loader.h"

#include "core/services/service_locator.h"
#include "engine/resources/resources.h"
#include "wordsearch/levels/level_data_parser.h"

namespace loramel {
namespace {

struct SquareLevels {
  std::vector<JsonLevelEntry> entries = ParseJsonLevels(Resources::Get().Read(JsonLevelLoader::RESOURCE));
};

}  // namespace

int JsonLevelLoader::GetLevelCount() { return static_cast<int>(LazyService<SquareLevels>().entries.size()); }

const JsonLevelEntry& JsonLevelLoader::GetCurrentLevel() {
  // Needs no range check: the index is looped into the list, and an empty list throws before the
  // lookup.
  return LazyService<SquareLevels>().entries[LevelDataParser::GetLocalLevelIndex(GetLevelCount())];
}

}  // namespace loramel
