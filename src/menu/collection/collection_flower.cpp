/*
 * Turns the data of the section and daily flower services into one kind of record for the
 * collection's widgets. Each record is a snapshot, so a flower won later appears with the next
 * call of ListCollectionFlowers. Whether a flower is new is not part of the record: IsNew and
 * MarkAsSeen go to a stored list of unseen numbers, one for each kind.
 */
#include "menu/collection/collection_flower.h"

#include "core/services/service_locator.h"
#include "economy/daily_flowers/daily_flower_service.h"
#include "economy/sections/section_service.h"
#include "economy/stored_list.h"

namespace loramel {
namespace {

StoredList UnseenFlowers(CollectionPageType type) {
  return StoredList(type == CollectionPageType::NORMAL ? PlayerPrefKeys::COLLECTION_UNCHECK_NORMAL_FLOWER_LIST
                                                       : PlayerPrefKeys::COLLECTION_UNCHECK_DAILY_FLOWER_LIST);
}

std::vector<CollectionFlower> ListSectionFlowers() {
  const auto& sections = Service<SectionService>();
  // The current section's index doubles as the number of flowers won: at 3, a section with index 2
  // is collected and the one with index 3 is not.
  const int collectedCount = sections.GetCurrentOrLastNormalSectionData().sectionIndex;
  std::vector<CollectionFlower> flowers;
  for (const SectionDataPtr& section : sections.GetSectionDataArray()) {
    const FlowerInfoData info = sections.GetLocalFlowerInfoData(section->sectionId);
    flowers.push_back({.type = CollectionPageType::NORMAL,
                       .number = section->sectionIndex,
                       .sectionId = section->sectionId,
                       .isCollected = section->sectionIndex < collectedCount,
                       .name = info.flowerName,
                       .description = info.flowerDescription});
  }
  return flowers;
}

// The remote values may name a flower that this version has no texts for.
DailyFlowerInfoData DescribeDailyFlower(int id) {
  // An unknown id must not cost the player the whole list, so the error is reported and the flower
  // keeps its place with empty texts.
  try {
    return Service<DailyFlowerService>().GetDailyFlowerInfoWithID(id);
  } catch (const Error& error) {
    ReportRecovered("Collection", error.what());
    return {};
  }
}

std::vector<CollectionFlower> ListDailyFlowers() {
  const auto& service = Service<DailyFlowerService>();
  std::vector<CollectionFlower> flowers;
  for (const auto& [index, id] : service.GetDailyFlowerDataList()) {
    const bool isCollected = service.IsDailyFlowerClaimed(id);
    // A flower still to be won is listed without texts, and no lookup is made for it.
    const DailyFlowerInfoData info = isCollected ? DescribeDailyFlower(id) : DailyFlowerInfoData();
    flowers.push_back({.type = CollectionPageType::DAILY,
                       .number = id,
                       .isCollected = isCollected,
                       .name = info.flowerName,
                       .description = info.flowerDescription});
  }
  return flowers;
}

}  // namespace

// The stored list holds numbers as text, so this and MarkAsSeen must convert them alike.
bool CollectionFlower::IsNew() const { return isCollected && UnseenFlowers(type).Contains(std::to_string(number)); }

void CollectionFlower::MarkAsSeen() const { UnseenFlowers(type).Remove(std::to_string(number)); }

std::vector<CollectionFlower> ListCollectionFlowers(CollectionPageType type) {
  return type == CollectionPageType::NORMAL ? ListSectionFlowers() : ListDailyFlowers();
}

}  // namespace loramel
