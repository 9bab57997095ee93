#pragma once

#include <string_view>

namespace loramel {

// The kind of board that is generated: how it grows, the proportions that it aims for and its limits.
//
// The committed seeds were picked with these values. Changing one changes every board of that strategy.
struct LevelGeneratorStrategy {
  std::string_view name;
  // Rows to columns.
  float targetRatio;
  int maxRow;
  int maxColumn;
  bool usesSquareBoard;
};

inline constexpr LevelGeneratorStrategy DEFAULT_STRATEGY{"DefaultStrategy", 1.49f, 14, 9, false};
// Squatter, since the quote takes more room than a word list.
inline constexpr LevelGeneratorStrategy DAILY_STRATEGY{"DailyStrategy", 1.15f, 10, 9, false};
inline constexpr LevelGeneratorStrategy SQUARE_BOARD_STRATEGY{"SquareBoardStrategy", 1.0f, 14, 14, true};

enum class LevelGeneratorStrategyEnum { DEFAULT, DAILY, SQUARE };

constexpr const LevelGeneratorStrategy& GetStrategy(LevelGeneratorStrategyEnum strategy) {
  switch (strategy) {
    case LevelGeneratorStrategyEnum::DAILY: return DAILY_STRATEGY;
    case LevelGeneratorStrategyEnum::SQUARE: return SQUARE_BOARD_STRATEGY;
    default: return DEFAULT_STRATEGY;
  }
}

}  // namespace loramel
