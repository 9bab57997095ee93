#pragma once

#include <optional>
#include <set>

namespace loramel {

struct Level;

// What a level may teach as it starts, the most pressing first.
enum class Tutorial {
  HARD_SWIPE,
  EXTRA_WORD,
  HINT,
  SECOND_HINT,
  SHUFFLE,
  SOFT_SWIPE,
  OPPOSITE_LEVEL,
  HEADER_HIGHLIGHT
};

// The first that the level's schedule, its kind and the player's history call for, leaving out those just `completed`.
std::optional<Tutorial> TutorialControl(const Level& level, const std::set<Tutorial>& completed);

}  // namespace loramel
