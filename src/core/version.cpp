#include "core/version.h"

namespace loramel {

std::string_view GameVersion() { return LORAMEL_VERSION; }

}  // namespace loramel
