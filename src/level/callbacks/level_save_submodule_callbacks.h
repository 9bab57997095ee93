#pragma once

#include "level/screen/submodule_callbacks.h"
#include "payloads/level_types.h"

namespace loramel {

struct BaseLevelSaveData;

// Starts a new level afresh, or from where its save left off.
class LevelSaveSubmoduleCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void SetLevelType(LevelType levelType) { _levelType = levelType; }
  void SaveDataExists(const BaseLevelSaveData& save);
  void SaveDataDoesNotExist();

 private:
  void SendLevelStartEvent() const;

  LevelType _levelType = LevelType::NORMAL;
};

}  // namespace loramel
