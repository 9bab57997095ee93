#pragma once

#include <functional>

#include "core/modules/submodule.h"
#include "wordsearch/levels/level.h"

namespace loramel {

class LevelData;
struct CreatedLevel;
struct JsonLevelEntry;
struct LevelGeneratorStrategy;

// The board of a level or a daily part. Throws when its words make none.
CreatedLevel GenerateBoard(const LevelData& data, const LevelGeneratorStrategy& strategy);
// The board of a level of the vertical layout, its words where the entry puts them.
CreatedLevel CreateSquareBoard(const JsonLevelEntry& entry, int levelIndex);

// Turns the data of the player's current level into a level that can be played.
class LevelCreatorSubmodule final : public Submodule {
 public:
  using LevelCreated = std::function<void(const Level&)>;

  explicit LevelCreatorSubmodule(LevelCreated onLevelCreated) : _onLevelCreated(std::move(onLevelCreated)) {}

  // Reports the level before it returns. Throws when the data cannot make one.
  void CreateLevel();

  // The board's words with what the data says of each, the key word first. Throws for a key-word level without one.
  static Level InitializeLevel(const CreatedLevel& board, const LevelData& data, int levelNumber);

 private:
  LevelCreated _onLevelCreated;
};

}  // namespace loramel
