/*
 * Parses the milestones of each phase from its "reward_progress" text, and adds an empty phase
 * when there is none, so that callers can rely on a first element.
 */
#include "economy/daily_flowers/daily_phases.h"

#include "core/remote/remote_config_manager.h"

namespace loramel {

std::vector<DailyPhase> ReadDailyPhases() {
  return ParseRemote(RC::daily_progress_parameter_v2, [](const JsonObject& value) {
    std::vector<DailyPhase> phases;
    for (const JsonObjectPtr& phase : value.DictValue())
      phases.push_back(ParseMilestones(phase->String("reward_progress")));
    if (phases.empty()) phases.emplace_back();
    return phases;
  });
}

}  // namespace loramel
