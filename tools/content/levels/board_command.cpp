/*
 * Generates a board for each seed in turn and prints its rows, then looks for rude words on it; a
 * seed that makes no board skips that check.
 */
#include "content/levels/board_command.h"

#include <limits>

#include "engine/base/error.h"

namespace loramel {

void PrintBoards(const BoardRequest& request, std::ostream& out) {
  // Summed in 64 bits, since an int could overflow before the comparison. The last seed may equal
  // the limit, so a count of 2 needs a first seed at least one below it.
  if (int64_t{request.input.seed} + request.count - 1 > std::numeric_limits<int>::max()) {
    Fail("The largest seed is {}.", std::numeric_limits<int>::max());
  }
  LevelGenerator generator(GetStrategy(request.strategy));
  LevelGenerationInput input = request.input;
  for (int i = 0; i < request.count; ++i) {
    input.seed = request.input.seed + i;
    out << fmt::format("seed {}\n", input.seed);
    const auto level = generator.GenerateLevel(request.words, input, false);
    for (const std::string& row : level ? level->RowTexts() : std::vector<std::string>{"no board"}) out << row << '\n';
    if (const auto word = level ? request.rude.FindOnBoard(*level) : std::nullopt)
      out << fmt::format("refused: the board spells {} by chance\n", *word);
  }
}

}  // namespace loramel
