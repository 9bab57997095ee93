#pragma once

#include <string_view>

#include "daily/daily_holders.h"
#include "level/header/base_ui_submodule.h"

namespace loramel {

// The daily puzzle's header: the date, and whose saying it is.
class DailyUISubmodule final : public BaseUISubmodule {
 public:
  DailyUISubmodule(const DailyUIHolder& uiHolder, BaseUISubmoduleCallbacks& callbacks)
      : BaseUISubmodule(uiHolder, callbacks, GameMode::DAILY), _uiHolder(uiHolder) {}

  void OnLevelCreated(std::string_view author);

 private:
  DailyUIHolder _uiHolder;
};

}  // namespace loramel
