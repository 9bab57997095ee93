/*
 * Works out the reward track from three stored numbers: the section and daily flowers that the
 * page has counted, and the flower total up to which stages are claimed. The claimed total selects
 * the current stage, and the counted flowers beyond that stage's start are its progress. Claiming
 * moves the total to the stage's end, so flowers to spare carry over.
 */
#include "menu/collection/collection_progress_manager.h"

#include <algorithm>

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "economy/rewards/reward_text.h"
#include "economy/sections/section_service.h"
#include "economy/stored_list.h"
#include "payloads/platform.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using Prefs = PlayerPrefsManager;

struct Stage {
  // How many flowers the stages before it take.
  int start;
  int size;
  // Refers into the track's own list, so a stage must not outlive the track it came from.
  const Rewards& rewards;
};

// A milestone's threshold is the size of its stage.
std::vector<Milestone> ParseTrack(const JsonObject& value) {
  std::vector<Milestone> stages = ParseMilestones(value.StringValue());
  if (stages.empty()) Fail("The track has no stages.");
  for (const Milestone& stage : stages) {
    // StageAt divides by the last size and needs each stage to move the start forward, so zero and
    // negative sizes are refused.
    if (stage.threshold <= 0) Fail("A stage must take at least one flower.");
  }
  return stages;
}

struct CollectionTrack {
  // The first stage that ends beyond so many flowers.
  Stage StageAt(int flowers) const {
    // With stages of 3 and 5, 2 flowers fall in the stage that starts at 0. Exactly 3 flowers fall
    // in the one that starts at 3, since a filled stage counts as passed.
    int start = 0;
    for (const auto& [size, rewards] : stages) {
      if (flowers - start < size) return {start, size, rewards};
      start += size;
    }
    const auto& [size, rewards] = stages.back();
    // Beyond the list the last stage repeats. With stages of 3 and 5 the list ends at 8, so 14
    // flowers give 14 - 6 % 5 = 13, the start of the second repeat.
    return {flowers - (flowers - start) % size, size, rewards};
  }

  std::vector<Milestone> stages = ParseRemote(RC::collection_progress_parameter, ParseTrack);
};

struct CollectionRestoreListener : Owner {};

Stage CurrentStage() { return LazyService<CollectionTrack>().StageAt(Prefs::GetInt(COLLECTION_LAST_CLAIMED_PROGESS)); }

int64_t CountedFlowers() {
  // Widened before the addition, so that two large stored counts cannot overflow an int.
  return int64_t{Prefs::GetInt(COLLECTION_PAGE_NORMAL_FLOWER_COUNT)} +
         Prefs::GetInt(COLLECTION_PAGE_DAILY_FLOWER_COUNT);
}

}  // namespace

int CollectionProgressManager::GetCurrentTotalProgress() { return CurrentStage().size; }

int CollectionProgressManager::GetCurrentCollectionProgress() {
  const Stage stage = CurrentStage();
  // Flowers beyond the stage wait for the next one: with 10 counted, a start of 3 and a size of 5,
  // the result is 5, not 7. Fewer flowers than the start give 0.
  return static_cast<int>(std::clamp<int64_t>(CountedFlowers() - stage.start, 0, stage.size));
}

RewardInfo CollectionProgressManager::GetRewardInfo() {
  return {CurrentStage().rewards, CurrencyIncreaseReason::COLLECTION};
}

void CollectionProgressManager::CountNewFlowers() {
  Prefs::SetInt(COLLECTION_PAGE_NORMAL_FLOWER_COUNT, Prefs::GetInt(COLLECTION_NORMAL_FLOWER_COUNT));
  Prefs::SetInt(COLLECTION_PAGE_DAILY_FLOWER_COUNT, Prefs::GetInt(COLLECTION_DAILY_FLOWER_COUNT));
}

void CollectionProgressManager::SetCollectionLastClaimedProgress() {
  const Stage stage = CurrentStage();
  Prefs::SetInt(COLLECTION_LAST_CLAIMED_PROGESS, stage.start + stage.size);
}

void CollectionProgressManager::ListenForRestore() {
  // The class has only static methods, so a registered listener object serves as the
  // subscription's owner.
  Subscribe<PlayerLevelRestoredEvent>(RegisterService<CollectionRestoreListener>(),
                                      [](const PlayerLevelRestoredEvent& event) { LoginLoadAction(event.level); });
}

void CollectionProgressManager::LoginLoadAction(int level) {
  auto& sections = Service<SectionService>();
  // Caps the index at the number of sections, so that no more flowers are counted than there are
  // sections.
  const int sectionFlowers = std::min(sections.CalculateSectionDataForSpecificLevel(level).sectionIndex,
                                      static_cast<int>(sections.GetSectionDataArray().size()));
  const int dailyFlowers = static_cast<int>(StoredList(DAILY_CLAIMED_FLOWER_ID_LIST).GetItems().size());
  Prefs::SetInt(COLLECTION_NORMAL_FLOWER_COUNT, sectionFlowers);
  Prefs::SetInt(COLLECTION_DAILY_FLOWER_COUNT, dailyFlowers);
  CountNewFlowers();
  // Flowers in an unfinished stage stay as progress: with stages of 3 and 5, 10 flowers store 8
  // and leave 2 towards the repeat.
  Prefs::SetInt(COLLECTION_LAST_CLAIMED_PROGESS,
                LazyService<CollectionTrack>().StageAt(sectionFlowers + dailyFlowers).start);
}

}  // namespace loramel
