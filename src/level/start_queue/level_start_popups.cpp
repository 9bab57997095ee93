#include "level/start_queue/level_start_popups.h"

namespace loramel {

std::optional<LevelStartPopup> LevelStartPopups::GetLevelEventPopup(LevelEvent levelEvent) const {
  switch (levelEvent) {
    default: return std::nullopt;
  }
}

std::vector<LevelStartPopup> LevelStartPopups::GetPushPopups(bool /*saveDataExists*/) const {
  std::vector<LevelStartPopup> popups;
  return popups;
}

}  // namespace loramel
