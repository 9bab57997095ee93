#pragma once

#include "payloads/game_modes.h"

namespace loramel {

// The requests that switch between the menu, the level and the daily puzzle.

struct LoadGameEvent {
  bool fromEndgame = false;
};

struct LoadDailyEvent {};

// The player leaves an unfinished level or daily puzzle.
struct LoadMenuEvent {};

// A finished level hands over to the menu.
struct LevelEndTransitionEvent {
  SectionProgressEnum sectionProgressEnum = SectionProgressEnum::NO_CHANGE;
  ProgressMode progressMode = ProgressMode::DEFAULT;
  bool tapToSkipClicked = false;
};

// The finished daily puzzle hands over to the menu.
struct DailyLevelEndEvent {};

}  // namespace loramel
