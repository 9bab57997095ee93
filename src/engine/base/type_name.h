#pragma once

#include <string>
#include <typeindex>

namespace loramel {

// The type's name as it is written in the source, without its namespace.
std::string TypeName(std::type_index type);

}  // namespace loramel
