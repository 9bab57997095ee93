#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "payloads/level_types.h"

namespace loramel {

inline constexpr std::array ALL_DIRECTIONS = {Direction::E, Direction::SE, Direction::S, Direction::SW,
                                              Direction::W, Direction::NW, Direction::N, Direction::NE};

// From one letter to the next: x is the column step, y the row step. Rows grow downwards.
constexpr Vec2Int GridStep(Direction direction) {
  switch (direction) {
    case Direction::E: return {1, 0};
    case Direction::SE: return {1, 1};
    case Direction::S: return {0, 1};
    case Direction::SW: return {-1, 1};
    case Direction::W: return {-1, 0};
    case Direction::NW: return {-1, -1};
    case Direction::N: return {0, -1};
    case Direction::NE: return {1, -1};
  }
  return {0, 0};
}

constexpr bool IsHorizontal(Direction d) { return d == Direction::E || d == Direction::W; }
constexpr bool IsVertical(Direction d) { return d == Direction::S || d == Direction::N; }
constexpr bool IsStraight(Direction d) { return IsHorizontal(d) || IsVertical(d); }
constexpr bool IsDiagonal(Direction d) {
  return d == Direction::SE || d == Direction::SW || d == Direction::NW || d == Direction::NE;
}
// Against the eye's habit: leftwards, or straight up.
constexpr bool IsReverse(Direction d) { return d >= Direction::SW && d <= Direction::N; }

// Throws on a value that is no direction.
Direction GetOppositeDirection(Direction direction);
bool IsOpposite(Direction a, Direction b);

// "NE" and the like, as level files spell them.
std::string_view ToString(Direction direction);
std::optional<Direction> ParseDirection(std::string_view name);

}  // namespace loramel
