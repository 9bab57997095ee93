#pragma once

#include <ostream>

#include "wordsearch/dictionary/rude_words.h"
#include "wordsearch/generator/level_generator.h"

namespace loramel {

// What a level author wants to try out.
struct BoardRequest {
  std::vector<std::string> words;
  LevelGeneratorStrategyEnum strategy = LevelGeneratorStrategyEnum::DEFAULT;
  LevelGenerationInput input;
  // So many seeds, from that of `input` on.
  int count = 1;
  // Those of the language that the words are in, which the game refuses a board for spelling.
  RudeWords rude;
};

// For each seed the line "seed N", and then the board's rows or the line "no board". Under a board that the game
// would refuse, and so never show, the line "refused: " and why.
void PrintBoards(const BoardRequest& request, std::ostream& out);

}  // namespace loramel
