#pragma once

#include <vector>

#include "economy/rewards/reward_text.h"

namespace loramel {

// The milestones of one reward phase of the daily puzzle. Thresholds count the puzzles finished since it began.
using DailyPhase = std::vector<Milestone>;

// The phases of the remote value "daily_progress_parameter_v2", in its order. Never empty: a value without phases
// gives one phase without milestones.
std::vector<DailyPhase> ReadDailyPhases();

}  // namespace loramel
