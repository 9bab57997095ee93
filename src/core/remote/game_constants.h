#pragma once

#include <string_view>

#include "core/remote/rc.h"

namespace loramel {

// Which remote keys hold a language's levels and sections. An unknown language code gets the English keys.
class GameConstants {
 public:
  static RC GetLevelRC(std::string_view languageCode);
  static RC GetDailyLevelRC(std::string_view languageCode);
  static RC GetSectionRC(std::string_view languageCode);

  // Level and section data are large, so only the versions in use have a shipped default.
  static bool ShouldLoadRcDefault(std::string_view key);
};

}  // namespace loramel
