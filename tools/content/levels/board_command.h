#pragma once

#include <ostream>

#include "wordsearch/generator/level_generator.h"

namespace loramel {

// What a level author wants to try out.
struct BoardRequest {
  std::vector<std::string> words;
  LevelGeneratorStrategyEnum strategy = LevelGeneratorStrategyEnum::DEFAULT;
  LevelGenerationInput input;
  // So many seeds, from that of `input` on.
  int count = 1;
};

// For each seed the line "seed N", and then the board's rows or the line "no board".
void PrintBoards(const BoardRequest& request, std::ostream& out);

}  // namespace loramel
