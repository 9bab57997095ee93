/*
 * Demangles a type's name and drops two namespace prefixes wherever they occur, also inside
 * template arguments. The raw name serves when demangling fails.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/strings.h"

namespace loramel {

std::string TypeName(std::type_index type) {
  // __cxa_demangle allocates its result with malloc, hence free.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "loramel::", "");
}

}  // namespace loramel
