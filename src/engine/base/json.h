#pragma once

#include <nlohmann/json.hpp>

namespace loramel {

// Keeps members in document order, which schedules, phases and stored records rely on.
using Json = nlohmann::ordered_json;

}  // namespace loramel
