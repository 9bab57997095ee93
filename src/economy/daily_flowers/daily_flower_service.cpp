/*
 * Keeps the list of daily flowers and the record of those claimed. The list, the texts and the
 * starting claim count are filled when the remote values are initialised, so the list is empty and
 * text lookups fail before that event. Claims live in stored settings, as two id lists and two
 * counters that SetDailyFlowerPrefs and ForgetClaimedFlowers change together. Pictures load
 * separately, through queued asset bundles.
 */
#include "economy/daily_flowers/daily_flower_service.h"

#include <utility>

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/services/service_locator.h"
#include "economy/daily_flowers/daily_phases.h"
#include "economy/stored_list.h"
#include "payloads/core.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/bundle_assets.h"

namespace loramel {
namespace {

constexpr StoredList CLAIMED_FLOWERS(PlayerPrefKeys::DAILY_CLAIMED_FLOWER_ID_LIST);
constexpr StoredList UNVIEWED_FLOWERS(PlayerPrefKeys::COLLECTION_UNCHECK_DAILY_FLOWER_LIST);

int GetClaimedCount() { return PlayerPrefsManager::GetInt(PlayerPrefKeys::DAILY_TOTAL_FLOWER_CLAIMED_COUNT); }

}  // namespace

DailyFlowerService::DailyFlowerService() {
  Subscribe<RemoteConfigInitializedEvent>(*this, [this] { Initialize(); });
}

DailyFlowerInfoData DailyFlowerService::GetDailyFlowerInfoWithID(int dailyFlowerId) const {
  const auto entry = _flowerInfoData.find(std::to_string(dailyFlowerId));
  if (entry == _flowerInfoData.end()) Fail("DailyFlowerService: no texts for the flower {}.", dailyFlowerId);
  return entry->second;
}

// Has to run again after a change of language, since the parsed texts are held for one language
// only.
void DailyFlowerService::EditFlowerData() {
  _flowerInfoData = ParseDailyFlowerLocalizationData(static_cast<int>(DevadLocalization::GetLanguage()));
}

bool DailyFlowerService::IsDailyFlowerClaimed(int dailyFlowerId) const {
  return CLAIMED_FLOWERS.Contains(std::to_string(dailyFlowerId));
}

bool DailyFlowerService::SetDailyFlowerPrefs(int dailyFlowerId) {
  const std::string id = std::to_string(dailyFlowerId);
  // Guards all the writes below: a flower claimed twice would otherwise be listed as unviewed
  // again and raise both counters.
  if (!CLAIMED_FLOWERS.AppendIfMissing(id)) return false;
  UNVIEWED_FLOWERS.Append(id);
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::COLLECTION_DAILY_FLOWER_COUNT);
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::DAILY_TOTAL_FLOWER_CLAIMED_COUNT);
  return true;
}

bool DailyFlowerService::IsNewDailyFlowerClaimed() {
  const int count = GetClaimedCount();
  // Stores the new count while comparing the old one. With 3 remembered and 4 stored it answers
  // true, and the next call compares 4 with 4 and answers false. A drop counts as a change too.
  return std::exchange(_previousClaimedCount, count) != count;
}

void DailyFlowerService::ForgetClaimedFlowers() {
  CLAIMED_FLOWERS.Clear();
  UNVIEWED_FLOWERS.Clear();
  PlayerPrefsManager::SetInt(PlayerPrefKeys::DAILY_TOTAL_FLOWER_CLAIMED_COUNT, 0);
  // Counted again with the list: kept, it could stand above a restored count of finished puzzles.
  PlayerPrefsManager::SetInt(PlayerPrefKeys::COLLECTION_DAILY_FLOWER_COUNT, 0);
}

void DailyFlowerService::SetDailyFlowerSprite(int dailyFlowerId) {
  const std::string name = DailyFlowerBundleName(dailyFlowerId);
  DevadAssetBundleManager::GetAssetBundleQueued<DailyFlowerAssetBundle>(
      *this, name,
      [this, name](std::shared_ptr<const DailyFlowerAssetBundle> bundle) {
        // The sprite is taken out of the bundle before the bundle is unloaded by name.
        _nextRewardDailyFlowerSprite = bundle->dailyFlowerSprite;
        DevadAssetBundleManager::UnloadBundle(name);
      },
      [dailyFlowerId] {
        ReportRecovered("DailyFlowerService",
                        fmt::format("Loading section Asset Bundle failed for section ID : {}. Defaulting to fallback.",
                                    dailyFlowerId));
      },
      /*hasTimeout=*/false);
}

void DailyFlowerService::Initialize() {
  EditFlowerData();
  // Sets the baseline, so that claims stored in earlier runs don't show up as new.
  _previousClaimedCount = GetClaimedCount();
  // A repeated initialisation would otherwise append the same flowers again, with positions that
  // run on from the old ones.
  _flowers.clear();
  for (const DailyPhase& phase : ReadDailyPhases()) {
    for (const Milestone& milestone : phase) {
      for (const auto& [itemType, amount] : milestone.rewards) {
        // For this item type the amount is the flower's id, not a quantity. Rewards of 12 and then
        // 15 become {0, 12} and {1, 15}, and the positions run on across milestones and phases.
        if (itemType == ItemType::DAILY_FLOWER) _flowers.push_back({static_cast<int>(_flowers.size()), amount});
      }
    }
  }
}

}  // namespace loramel
