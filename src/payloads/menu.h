#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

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

// A card lies over the top of the home page, as the duel's standings do from their slide in to their slide out, over
// `area` of the world once it is down. It would cover some of the buttons there only in part (the coin counter on a
// wide window; the corners and the columns' first buttons on a narrow one), so those make way while it is there.
struct TopRowCoveredEvent {
  bool isCovered = false;
  Rect area;
};

}  // namespace loramel
