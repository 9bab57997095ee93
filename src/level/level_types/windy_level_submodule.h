#pragma once

#include "core/modules/submodule.h"
#include "payloads/level_types.h"

namespace loramel {

// Raises a gust for every word that is found on a windy level.
class WindyLevelSubmodule final : public Submodule {
 public:
  explicit WindyLevelSubmodule(Action removeLetters) : _removeLetters(std::move(removeLetters)) {}

  void OnLevelCreated(LevelType levelType);

 private:
  Action _removeLetters;
};

}  // namespace loramel
