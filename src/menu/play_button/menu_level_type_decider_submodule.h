#pragma once

#include "core/modules/submodule.h"
#include "payloads/level_types.h"

namespace loramel {

class LevelData;

// Knows the type of the next level before it is built, for the play button to announce.
class MenuLevelTypeDeciderSubmodule final : public Submodule {
 public:
  MenuLevelTypeDeciderSubmodule();

  // Decides again, for the level that the player has reached.
  void HandleLevelType();
  LevelType GetLevelType() const { return _levelType; }

 private:
  LevelType TypeOf(const LevelData& level) const;

  bool _hardLevelRCActive;
  LevelType _levelType = LevelType::NORMAL;
};

}  // namespace loramel
