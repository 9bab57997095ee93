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

  // Writes "?" for each committed seed whose board would now be refused (it spells a word that has since joined the
  // lists, or no longer has its planned shape), so that PickSeeds picks it again. Tells whether there was one.
  bool ForgetUnfitSeeds(LevelSource& level) const;
  bool ForgetUnfitSeeds(SayingSource& saying) const;

 private:
  bool Suits(const LevelSource& level, const CreatedLevel& board) const;
  bool SuitsSquare(const LevelSource& level, const CreatedLevel& board) const;
  bool SuitsDaily(const CreatedLevel& board) const;
  int PickSeed(const LevelSource& level, int tries) const;
  int PickSquareSeed(const LevelSource& level, int tries) const;

  RudeWords _rudeWords;
};

}  // namespace loramel
