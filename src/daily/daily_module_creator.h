#pragma once

#include <string_view>

#include "level/screen/play_module_creator.h"

namespace loramel {

class DailyModule;

// The root of the daily puzzle's screen.
class DailyModuleCreator final : public PlayModuleCreator {
 public:
  static constexpr std::string_view TEMPLATE = "Modules/DailyModule";

  explicit DailyModuleCreator(Node& node);

  // Before each `AnimateModuleIn`.
  void PrepareModule();
  void AnimateModuleIn(MenuStartingState state = MenuStartingState::NORMAL) override;
  void HideModuleWithAnimation(Action onHidden) override;

 private:
  DailyModule& _dailyModule;
};

}  // namespace loramel
