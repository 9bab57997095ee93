#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wordsearch/generator/level_generator.h"

// How level designers sift thousands of seeds for a board that suits a level.
namespace loramel {

// By how many of a board's words run diagonally.
enum class BoardTypes { FULLCROSSED, CROSSED, FULLSTRAIGHT, FULLVERTICAL, FULLHORIZONTAL, STRAIGHT, BALANCED };
constexpr size_t BOARD_TYPE_COUNT = 7;

std::string_view ToString(BoardTypes type);
BoardTypes CategorizeLevel(const CreatedLevel& level);

// The boards that are worth a look at all.
struct AcceptanceLimits {
  // Both bounds are excluded.
  float minBoardRatio;
  float maxBoardRatio;
  float maxReverseRatio;
  float maxDiagonalReverseRatio;
  float maxHorizontalReverseRatio;
  float maxVerticalReverseRatio;

  bool Accepts(const LevelStats& stats) const;
};

inline constexpr AcceptanceLimits NORMAL_LEVEL_LIMITS{1.11f, 1.6f, 0, 0, 0.2f, 0.2f};
inline constexpr AcceptanceLimits DAILY_PART_LIMITS{0.4f, 1.6f, 1, 1, 1, 1};

// What is remembered of an accepted board; its seed gives the rest again.
struct FilterInfo {
  int seed = 0;
  int row = 0;
  int col = 0;
  int intersectionCount = 0;
  int firstLetterIntersectionCount = 0;
};

struct BoardFilter {
  // 0 lets any size pass.
  int rows = 0;
  int columns = 0;
  // Each asks for at least one such crossing when it is set, and for none when it is not.
  bool hasIntersection = false;
  bool hasFirstLetterIntersection = false;

  bool IsSatisfiedBy(const FilterInfo& info) const;
  bool operator==(const BoardFilter&) const = default;
};

// The accepted boards of one list of words, by type and in seed order.
class GradedBoards {
 public:
  static constexpr int SEEDS_PER_RUN = 10000;

  // Whether a board within the limits may also be shipped with its level, by rules that the generator does not know.
  using Judge = std::function<bool(const CreatedLevel&)>;

  // Grades the next run of seeds after the last accepted one, and adds to the lists. The seed of `input` is not used.
  void GenerateBulkLevel(LevelGenerator& generator, const std::vector<std::string>& words, LevelGenerationInput input,
                         const AcceptanceLimits& limits, const Judge& serves = {});

  const std::vector<FilterInfo>& Of(BoardTypes type) const { return _boards[static_cast<size_t>(type)]; }

 private:
  std::array<std::vector<FilterInfo>, BOARD_TYPE_COUNT> _boards;
  int _lastUsedSeed = 0;
};

}  // namespace loramel
