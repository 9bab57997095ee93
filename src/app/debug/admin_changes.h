#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace loramel {

// The number that a field of the debug panel holds, by the field's name. Nothing when it is empty or not a number.
using AdminFields = std::function<std::optional<int>(std::string_view name)>;

// Stores what the fields ask for. The screens know nothing of it until the main scene is rebuilt.
void ApplyAdminChanges(const AdminFields& fields);

}  // namespace loramel
