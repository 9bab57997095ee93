#pragma once

#include "content/levels/level_sources.h"

namespace loramel {

// Finds the first seed whose board has the shape that the level curve asks for and spells nothing rude.
class SeedPicker {
 public:
  explicit SeedPicker(RudeWords rudeWords) : _rudeWords(std::move(rudeWords)) {}

  // Both fill in the missing seeds, leave the others alone, and tell whether all were found within so many tries.
  bool PickSeeds(LevelSource& level, int tries) const;
  bool PickSeeds(SayingSource& saying, int tries) const;

 private:
  int PickSeed(const LevelSource& level, int tries) const;
  int PickSquareSeed(const LevelSource& level, int tries) const;

  RudeWords _rudeWords;
};

}  // namespace loramel
