/*
 * Gives the version that is compiled in and the build number read from a resource.
 */
#include "core/version.h"

#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace loramel {

std::string_view GameVersion() { return LORAMEL_VERSION; }

std::string BuildNumber() { return std::string(Trim(Resources::Get().Read("bundleversion"))); }

}  // namespace loramel
