#pragma once

#include <string>
#include <vector>

namespace loramel {

enum class CollectionPageType { NORMAL, DAILY };

// A place in the collection, and the flower that belongs there.
struct CollectionFlower {
  // Collected, but not yet looked at.
  bool IsNew() const;
  void MarkAsSeen() const;

  CollectionPageType type = CollectionPageType::NORMAL;
  // A section's index, or a daily flower's id.
  int number = 0;
  // Empty for a daily flower.
  std::string sectionId;
  bool isCollected = false;
  std::string name;
  std::string description;
};

// Every flower of that kind that the game can award, in the order in which they are won.
std::vector<CollectionFlower> ListCollectionFlowers(CollectionPageType type);

}  // namespace loramel
