#pragma once

#include "level/screen/play_ui_holder.h"
#include "level/start_queue/game_popup_controller_submodule.h"

namespace loramel {

// The popups that can come before a level: when each is due, and how it is opened.
class LevelStartPopups {
 public:
  explicit LevelStartPopups(const PlayUIHolder& uiHolder) : _uiHolder(uiHolder) {}

  std::optional<LevelStartPopup> GetLevelEventPopup(LevelEvent levelEvent) const;
  // In this order: the weekend event, the welcome gift, the no-ads offer and the invitation to a duel.
  std::vector<LevelStartPopup> GetPushPopups(bool saveDataExists) const;

 private:
  // Coins that a popup gives away fly to its counter.
  PlayUIHolder _uiHolder;
};

}  // namespace loramel
