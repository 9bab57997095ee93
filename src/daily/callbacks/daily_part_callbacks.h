#pragma once

#include "level/screen/submodule_callbacks.h"

namespace loramel {

struct BaseLevelSaveData;
struct Level;

// Takes the submodules through the life of one part of the puzzle, in the order of these methods.
class DailyPartCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void OnLevelCreated(const Level& level, bool fromMenu);
  void SaveDataExists(const BaseLevelSaveData& save);
  void SaveDataDoesNotExist() { SendLevelStartEvent(); }
  // The screen has come in, or the second part has slid into place.
  void OnLevelShown();
  void OnLevelEnd();

 private:
  void SendLevelStartEvent() const;
};

}  // namespace loramel
