#pragma once

#include <memory>
#include <string>

namespace loramel {

struct Sprite;
struct BoxClaimPanelProperties;

// A page asks the menu to open a gift box.
struct OnGiftPanelOpenEvent {
  std::shared_ptr<BoxClaimPanelProperties> boxClaimPanelProperties;
};

struct OnCollectionFlowerInfoPanelOpenEvent {
  std::shared_ptr<const Sprite> flowerSprite;
  std::string flowerNameString;
  std::string flowerInfoString;
  std::string sectionId;
};

struct OnExploreInfoPanelOpenEvent {
  std::shared_ptr<const Sprite> backgroundSprite;
  std::shared_ptr<const Sprite> flowerSprite;
  std::string sectionId;
};

// The player's picture or name has changed.
struct OnProfileEditEvent {
  std::shared_ptr<const Sprite> currentProfilePictureSprite;
  std::string currentProfileName;
};

// A card lies over the middle of the home page's top row, as the duel's standings do from their slide in to their slide
// out. On a wide window it would cover the coin counter only in part, so the counter makes way while it is there.
struct TopRowCoveredEvent {
  bool isCovered = false;
};

}  // namespace loramel
