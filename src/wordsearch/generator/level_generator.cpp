/*
 * Tries seeds until a list of words yields an acceptable board. GenerateLevel sorts and checks the
 * words once, then gives each seed to Generate, which places the words, trims the board, checks
 * its shape, fills it and asks the veto. Each failed step leaves its reason through GiveUp, so
 * after a run without a result the reason is that of the last seed tried.
 */
#include "wordsearch/generator/level_generator.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

#include "core/random/shuffles.h"
#include "wordsearch/generator/order_by_longest.h"
#include "wordsearch/generator/square_board.h"

namespace loramel {
namespace {

constexpr int MAX_RECURSIVE_SEEDS = 200;
constexpr int MAX_SEED = std::numeric_limits<int>::max();

// Always above 0, so that the seed that is reported gives the same board again.
int SeedFromTicks() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  // The remainder is at most MAX_SEED - 1, so adding 1 cannot overflow.
  return static_cast<int>(ticks % MAX_SEED) + 1;
}

std::unique_ptr<Board> CreateBoard(const LevelGeneratorStrategy& strategy, const LevelGenerationInput& input) {
  if (strategy.usesSquareBoard) {
    return std::make_unique<SquareBoard>(input.seed, strategy.maxRow, strategy.maxColumn, input.firstLetterRatio);
  }
  return std::make_unique<Board>(input.seed, strategy.maxRow, strategy.maxColumn, input.firstLetterRatio);
}

}  // namespace

std::optional<CreatedLevel> LevelGenerator::GenerateLevel(std::vector<std::string> words,
                                                          const LevelGenerationInput& input, bool recursive) {
  // Puts the longest word in front and the shortest at the back, so the checks below need to look
  // at only one word each: an empty one can only be last.
  OrderByLongest(words);
  if (words.empty() || words.back().empty()) return GiveUp("The list of words, or a word in it, is empty.");
  const Candidates candidates(words.begin(), words.end());
  if (std::ssize(candidates.front().letters) > std::max(_strategy.maxRow, _strategy.maxColumn)) {
    return GiveUp("A word is longer than the largest board.");
  }

  LevelGenerationInput attempt = input;
  if (attempt.seed <= 0) attempt.seed = SeedFromTicks();
  for (int tries = recursive ? MAX_RECURSIVE_SEEDS : 1; tries > 0; --tries) {
    if (auto level = Generate(candidates, attempt)) return level;
    // Goes from MAX_SEED back to 1, so the seed neither overflows nor reaches 0, which stands for
    // a seed from the time.
    attempt.seed = attempt.seed % MAX_SEED + 1;
  }
  return std::nullopt;
}

std::optional<CreatedLevel> LevelGenerator::Generate(const Candidates& candidates, const LevelGenerationInput& input) {
  // Each seed starts with a new board, so nothing of a failed attempt carries over.
  const std::unique_ptr<Board> board = CreateBoard(_strategy, input);
  if (!PlaceAll(*board, candidates, input)) return GiveUp("The words do not fit on the largest board.");
  board->RemoveUnusedDimensions();
  // The shape is final only after trimming, and testing it before the fill saves that work. A
  // square board passes.
  if (board->GetRowCount() < board->GetColumnCount()) return GiveUp("The board is wider than it is tall.");
  if (board->FillEmptyCells()) return GiveUp(board->GetFillReport());
  CreatedLevel level = board->CreateLevelModel();
  if (_veto) {
    if (auto reason = _veto(level)) return GiveUp(std::move(*reason));
  }
  // Clears what earlier seeds of the same run have left.
  _failure.clear();
  return level;
}

bool LevelGenerator::PlaceAll(Board& board, const Candidates& candidates, const LevelGenerationInput& input) const {
  // Apart from the board's generator, although both start from the same seed.
  SeededRandom random(input.seed);
  for (const CandidateWord& candidate : candidates) {
    // The first word is the longest, and the board grows to its length at once.
    const int growth = board.GetPlacedWords().empty() ? static_cast<int>(candidate.letters.size()) - 1 : 1;
    std::vector<Placement> placements;
    while ((placements = board.GetPossiblePlacements(candidate, input.allowAdjacentDiagonalWords)).empty()) {
      // Reached only when the word has no place, so a board at its limits still takes words that
      // fit. For a first word of 8 letters the growth is 7, as the board starts with one cell.
      if (board.IsAtMaxSize()) return false;
      board.ExpandWithTargetRatio(_strategy.targetRatio, growth);
    }
    // One element is picked from the complete list, so the order of the words and of the
    // placements offered both shape the board.
    board.PlaceWord(candidate, GetRandomElement(placements, random));
  }
  return true;
}

std::nullopt_t LevelGenerator::GiveUp(std::string failure) {
  // Returning nullopt_t lets callers record the reason and return an empty optional in one
  // statement.
  _failure = std::move(failure);
  return std::nullopt;
}

}  // namespace loramel
