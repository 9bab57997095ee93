#pragma once

#include <optional>
#include <span>
#include <string>

#include "content/levels/level_curve.h"
#include "content/levels/level_sources.h"
#include "wordsearch/generator/level_generator_strategy.h"
#include "wordsearch/generator/stray_words.h"
#include "wordsearch/levels/json_level.h"

// What both the picking of seeds and the check of the levels go by.
namespace loramel {

// Whether one word holds the other, forwards or backwards, which would let it read twice on any board.
bool Overlap(const std::string& a, const std::string& b);

// The vertical layout knows no opposites, so there a level of opposites has some of its pairs whole on the board.
LevelSource WithoutOpposites(const LevelSource& level);
// The board that the vertical layout plans for the level, given without its opposites.
BoardShape SquareShapeOf(const LevelSource& square);
// Fixes the words of such a level where they lie on the board.
JsonLevelEntry ToSquareLevel(const LevelSource& level, const CreatedLevel& board);

// A language has as many levels as the sections of the journey hold. Reports a file of levels that has fewer; each line
// past the last is a fault of its own (`LevelFaults`).
void CheckLevelCount(Project& project, const LevelFolder& folder, const std::vector<LevelSource>& levels);

inline constexpr std::string_view MISSING_SEED_FAULT = "A seed is still to be picked: run loramel-content levels.";

// What a committed seed gives. Both throw, saying why, when it gives no board.
CreatedLevel GenerateCommitted(const LevelGeneratorStrategy& strategy, const std::vector<std::string>& words, int seed);
JsonLevelEntry CommittedSquareLevel(const LevelSource& level);

}  // namespace loramel
