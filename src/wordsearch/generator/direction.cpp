/*
 * Translates directions to names and back, and turns them around. The enum value serves as index,
 * so NAMES and ALL_DIRECTIONS must share its order.
 */
#include "wordsearch/generator/direction.h"

#include "engine/base/error.h"

namespace loramel {
namespace {

constexpr std::array<std::string_view, ALL_DIRECTIONS.size()> NAMES = {"E", "SE", "S", "SW", "W", "NW", "N", "NE"};

size_t IndexOf(Direction direction) {
  const auto index = static_cast<size_t>(direction);
  // A negative value becomes a huge index in the cast, so one comparison catches both ends.
  if (index >= ALL_DIRECTIONS.size()) Fail("Direction: {} is no direction.", static_cast<int>(direction));
  return index;
}

}  // namespace

Direction GetOppositeDirection(Direction direction) {
  // Four steps are half a turn: NW is 5, and (5 + 4) % 8 gives 1, SE.
  return ALL_DIRECTIONS[(IndexOf(direction) + ALL_DIRECTIONS.size() / 2) % ALL_DIRECTIONS.size()];
}

// An invalid value has a zero step, which equals its own negative and would pass as opposite
// without the first test.
bool IsOpposite(Direction a, Direction b) { return GridStep(a) != Vec2Int(0) && GridStep(a) == -GridStep(b); }

std::string_view ToString(Direction direction) { return NAMES[IndexOf(direction)]; }

std::optional<Direction> ParseDirection(std::string_view name) {
  for (const Direction direction : ALL_DIRECTIONS) {
    if (ToString(direction) == name) return direction;
  }
  return std::nullopt;
}

}  // namespace loramel
