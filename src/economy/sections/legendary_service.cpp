/*
 * Derives the player's place in legendary mode from a stored level counter and a remote list of
 * sections. The list must be parsed before the queries mean much, and its indices continue from
 * the number of normal sections. Past the list, sections of a fixed length are made up on the fly.
 * Claiming an avatar and loading the shared background are separate steps that other code
 * triggers.
 */
#include "economy/sections/legendary_service.h"

#include <algorithm>
#include <tuple>

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/service_locator.h"
#include "economy/sections/background_service.h"
#include "economy/sections/section_list.h"
#include "economy/stored_list.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/bundle_assets.h"

namespace loramel {
namespace {

constexpr int ENDLESS_SECTION_LEVELS = 1200;
constexpr const char* FIRST_SECTION_ID = "l1";
constexpr const char* BACKGROUND_BUNDLE_NAME = "sectionl1";
constexpr StoredList EARNED_AVATARS(PlayerPrefKeys::LEGENDARY_AVATAR_COLLECTION);

std::vector<std::string> ParseAvatarIds(const JsonObject& list) {
  std::vector<std::string> ids;
  for (const JsonObjectPtr& element : list.ArrayValue()) ids.push_back(element->String("a"));
  return ids;
}

}  // namespace

void LegendaryService::ParseLegendarySectionData(int normalSectionCount) {
  const JsonObjectPtr value = Remote(RC::legendary_section_parameters);
  // The count is compared as well, because every section index is derived from it.
  if (value->StringValue() == _parsedText && normalSectionCount == _firstIndex) return;

  // Both lists come from the same array and are assigned together, so one position means the same
  // section in each.
  std::tie(_sections, _avatarIds) = value->Parse([&](const JsonObject& list) {
    return std::pair(ParseSectionList(list, normalSectionCount), ParseAvatarIds(list));
  });
  // Recorded after the parse, so if that throws, the next call does not take the text for already
  // parsed.
  _parsedText = value->StringValue();
  _firstIndex = normalSectionCount;
}

int LegendaryService::GetLegendaryPlayerLevel() const {
  return PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL);
}

SectionDataPtr LegendaryService::CalculateLegendarySectionData() const {
  // The counter names the level being played, so level 1 means none completed. The clamp covers a
  // counter of 0.
  const int completedLevels = std::max(0, GetLegendaryPlayerLevel() - 1);
  // A listed section is the shared object from the list with its progress updated, whereas an
  // endless one is a new object at each call.
  if (auto listed = PlaceInSection(_sections, completedLevels)) return listed;

  // With 300 listed levels and player level 1602, 1601 levels are completed and 1301 of them are
  // endless. That is one full endless section and progress 101 in the next.
  const int endlessLevels = completedLevels - CountLevels(_sections);
  return std::make_shared<SectionData>(SectionData{
      .sectionIndex = _firstIndex + static_cast<int>(_sections.size()) + endlessLevels / ENDLESS_SECTION_LEVELS,
      .sectionLevelCount = ENDLESS_SECTION_LEVELS,
      .currentSectionProgress = endlessLevels % ENDLESS_SECTION_LEVELS,
      .sectionId = _sections.empty() ? FIRST_SECTION_ID : _sections.back()->sectionId,
  });
}

int LegendaryService::GetLegendaryCompletedCount() const {
  return CalculateLegendarySectionData()->sectionIndex - _firstIndex;
}

// Here the index counts from the start of the legendary list, unlike sectionIndex, which includes
// the normal sections.
std::string LegendaryService::GetSectionId(int index) const {
  return index >= 0 && index < std::ssize(_sections) ? _sections[index]->sectionId : FIRST_SECTION_ID;
}

void LegendaryService::ClaimLegendarySectionAvatar(const SectionData& completed) {
  // By position, because a fetch may have rebuilt the list while the section was played.
  const int index = completed.sectionIndex - _firstIndex;
  // Normal sections give a negative index and endless ones an index past the list; a listed
  // section may also have an empty avatar id.
  if (index < 0 || index >= std::ssize(_avatarIds) || _avatarIds[index].empty()) return;
  // An avatar already in the collection ends the claim here, so a repeated call neither raises the
  // earned count nor lights the badges again.
  if (!EARNED_AVATARS.AppendIfMissing(_avatarIds[index])) return;

  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::LEGENDARY_FLOWER_EARNED_COUNT);
  PlayerPrefsManager::SetBool(PlayerPrefKeys::LEGENDARY_AVATAR_NEW_BADGE, true);
  PlayerPrefsManager::SetBool(PlayerPrefKeys::PROFILE_BADGE, true);
  PlayerPrefsManager::SetBool(PlayerPrefKeys::PROFILE_EDIT_BADGE, true);
}

void LegendaryService::LegendarySectionBgControl(bool forceLoad) {
  if (_legendaryBgSprite || DevadAssetBundleManager::IsCached(BACKGROUND_BUNDLE_NAME)) return;
  DevadAssetBundleManager::GetAssetBundle<SectionAssetBundle>(
      *this, BACKGROUND_BUNDLE_NAME,
      [this, forceLoad](std::shared_ptr<const SectionAssetBundle> bundle) {
        _legendaryBgSprite = bundle->background;
        _legendaryScenery = bundle->scenery;
        // The pictures are stored first, because SetBackground reads the scenery at once.
        if (forceLoad) Service<BackgroundService>().SetBackground();
      },
      {}, /*hasTimeout=*/false);
}

}  // namespace loramel
