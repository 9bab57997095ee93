#pragma once

#include "engine/base/math.h"
#include "engine/base/owner.h"

namespace loramel {

class AdService;
class Node;

// The banner at the foot of the screen, and the area behind it that the screens keep clear of.
class BannerManager : public Owner {
 public:
  BannerManager();

  // With `announce` the screens are told, so that they make room or take it back.
  void ShowBanner(bool announce);
  void HideBanner(bool announce);
  void DestroyBanner();

 private:
  float GetBannerAreaHeight() const;
  void FitArea();
  void OnLoaded();

  AdService& _ads;
  Handle<Node> _area;
  bool _isAnnounced = false;
};

}  // namespace loramel
