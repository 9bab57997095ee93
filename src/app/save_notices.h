#pragma once

#include "engine/store/preference_store.h"

namespace loramel {

// Tells the player on screen what has become of their saved game: that it was damaged and a new game began, and
// that saving has stopped working or works again, once for each change. The store keeps trying in every frame.
class SaveNotices {
 public:
  // Each frame once the first screen is up.
  void Update(const PreferenceStore& store);

 private:
  bool _isFailingTold = false;
  bool _isNewGameTold = false;
};

}  // namespace loramel
