/*
 * Converts keys to names and back by position: `NAMES` must follow the order of the `RC` values,
 * counted from zero. An unknown name gives no key.
 */
#include "core/remote/rc.h"

#include <algorithm>

namespace loramel {
namespace {

#define LORAMEL_NAME(name) #name,
constexpr std::string_view NAMES[] = {LORAMEL_RC_KEYS(LORAMEL_NAME)};
#undef LORAMEL_NAME

}  // namespace

std::string_view NameOf(RC key) { return NAMES[static_cast<size_t>(key)]; }

std::optional<RC> FindRC(std::string_view name) {
  const auto found = std::ranges::find(NAMES, name);
  if (found == std::end(NAMES)) return std::nullopt;
  return static_cast<RC>(found - NAMES);
}

}  // namespace loramel
