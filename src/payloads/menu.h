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

}  // namespace loramel
