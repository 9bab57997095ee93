#pragma once

#include "engine/render/sprite.h"
#include "payloads/scenery.h"

namespace loramel {

// The scenery behind every screen. It changes only when asked to, so that the menu can choose the moment at which a
// new section's scenery appears.
class BackgroundService {
 public:
  // Takes over the current section's background and announces it with ChangeBackgroundEvent.
  void SetBackground();
  // The menu's section transition has reached the point at which the scenery changes.
  void OnBackgroundTransition() { SetBackground(); }

  const SpritePtr& GetCurrentBgSprite() const { return _currentScenery[0]; }
  const SceneryPictures& GetCurrentScenery() const { return _currentScenery; }

 private:
  SceneryPictures _currentScenery;
};

}  // namespace loramel
