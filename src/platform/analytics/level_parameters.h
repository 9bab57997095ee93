#pragma once

#include "payloads/game_modes.h"
#include "payloads/level_statistics.h"
#include "payloads/level_types.h"
#include "platform/analytics/event_logger.h"

namespace loramel {

// How a level or a part of the daily puzzle was played. Times are whole seconds.
EventParameters StatisticParameters(const LevelStatisticSaveData& statistics);
// The same for a level of the main sequence, with what kind of level it is. Legendary levels count on from the last.
EventParameters LevelParameters(LevelStatisticSaveData statistics, ProgressMode progressMode, LevelType levelType);

}  // namespace loramel
