#pragma once

#include "core/modules/submodule.h"
#include "level/board/letter.h"
#include "level/save/base_level_save_data.h"
#include "payloads/level_types.h"

namespace loramel {

struct LevelSaveSubmoduleProperties {
  std::function<void(const BaseLevelSaveData&)> SaveDataExists;
  Action SaveDataDoesNotExist;
  // Comes before either. May be left empty.
  std::function<void(LevelType)> SetLevelTypeAction;
};

// Lets an unfinished level survive the end of the game, however sudden: every change is stored at once.
class LevelSaveSubmodule final : public Submodule {
 public:
  explicit LevelSaveSubmodule(LevelSaveSubmoduleProperties properties) : _properties(std::move(properties)) {}

  // Reports whether the level goes on from a save. A save of another level, or a damaged one, is deleted.
  void OnLevelCreated(const Level& level, GameMode mode);
  void OnLevelEnd();

  void OnWordFound(const Word& word);
  void OnExtraWordFound(const std::string& word);
  void OnWordHinted(const Word& word);
  // Also for the letters that the wind blows away.
  void OnSecondHintUsed(const Letters& removed);
  // All the marks that are on the board now.
  void OnHintAttackStateChanged(std::vector<HintAttackLetterSaveData> marks);

 private:
  void SaveLevelSaveData() const;

  LevelSaveSubmoduleProperties _properties;
  GameMode _mode = GameMode::NORMAL;
  BaseLevelSaveData _saveData;
  // What arrives after the level's end must not bring its save back.
  bool _isLevelRunning = false;
};

}  // namespace loramel
