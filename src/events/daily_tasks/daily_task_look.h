#pragma once

#include <string>
#include <string_view>

#include "events/daily_tasks/daily_task.h"

namespace loramel {

// "Find 5 words starting with S", in the player's language.
std::string DescribeTask(const DailyTask& task);
std::string_view GetTaskSpriteName(const DailyTask& task);

}  // namespace loramel
