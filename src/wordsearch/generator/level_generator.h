#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wordsearch/generator/board.h"
#include "wordsearch/generator/level_generator_strategy.h"

namespace loramel {

struct LevelGenerationInput {
  // With 0 or less, a seed is taken from the time.
  int seed = 0;
  // The share of the filler that is drawn from the words' first letters. 1 or more means all of it.
  float firstLetterRatio = 0;
  bool allowAdjacentDiagonalWords = false;
};

// Builds a board from a list of words. The same words, in the same order, with the same input and strategy always give
// the same board, letter for letter: that is how levels are stored.
class LevelGenerator {
 public:
  explicit LevelGenerator(const LevelGeneratorStrategy& strategy = DEFAULT_STRATEGY) : _strategy(strategy) {}

  void SetLevelGeneratorStrategy(const LevelGeneratorStrategy& strategy) { _strategy = strategy; }

  // Says what keeps a finished board from being shown, or nothing. Such a board counts as none.
  using BoardVeto = std::function<std::optional<std::string>(const CreatedLevel&)>;
  void SetBoardVeto(BoardVeto veto) { _veto = std::move(veto); }

  // Gives nothing when the words find no room, the board comes out wider than tall, a word reads in two places, or the
  // veto refuses the board.
  // A `recursive` run then goes on through the following seeds for a while; see `usedSeed`.
  std::optional<CreatedLevel> GenerateLevel(std::vector<std::string> words, const LevelGenerationInput& input,
                                            bool recursive);

  // Why the last run gave nothing.
  const std::string& GetFailure() const { return _failure; }

 private:
  using Candidates = std::vector<CandidateWord>;

  std::optional<CreatedLevel> Generate(const Candidates& candidates, const LevelGenerationInput& input);
  bool PlaceAll(Board& board, const Candidates& candidates, const LevelGenerationInput& input) const;
  std::nullopt_t GiveUp(std::string failure);

  LevelGeneratorStrategy _strategy;
  BoardVeto _veto;
  std::string _failure;
};

}  // namespace loramel
