#pragma once

#include "engine/store/preference_store.h"

namespace loramel {

// Tells the player on screen what has become of their saved game: that it was damaged and a new game began, that
// saving has stopped working or works again, and that the copy on the account's server has, once for each change. The
// store keeps trying in every frame, the account at every level end.
class SaveNotices {
 public:
  // Each frame once the first screen is up.
  void Update(const PreferenceStore& store, bool isUploadFailing);

 private:
  bool _isFailingTold = false;
  bool _isNewGameTold = false;
  bool _isUploadFailingTold = false;
};

}  // namespace loramel
