#pragma once

#include <functional>

#include "core/modules/submodule.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "wordsearch/levels/level.h"
#include "wordsearch/levels/level_data.h"

namespace loramel {

// The puzzle with that number in the player's language. After its last puzzle the list starts over.
const DailyLevelData& GetDailyPuzzle(int levelCounter);

// Turns the part of the daily puzzle that is due into a level that can be played.
class DailyLevelCreatorSubmodule final : public Submodule {
 public:
  using LevelCreated = std::function<void(const Level&, bool fromMenu)>;

  explicit DailyLevelCreatorSubmodule(LevelCreated onLevelCreated) : _onLevelCreated(std::move(onLevelCreated)) {}

  // Reports the level before it returns. Throws when the data cannot make one.
  void CreateLevel(bool fromMenu);

  // Always the same board for the same part, with its words in the order of the quote.
  static Level BuildPart(DailyLevelIndex index);

 private:
  LevelCreated _onLevelCreated;
};

}  // namespace loramel
