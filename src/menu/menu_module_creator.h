#pragma once

#include "core/modules/base_module_creator.h"
#include "menu/menu_state.h"
#include "payloads/game_modes.h"

namespace loramel {

class MenuModule;

// The root of the menu's screen, through which the module switcher drives it. The menu lives as long as the main scene:
// while a level is played only its scenery shows.
class MenuModuleCreator final : public BaseModuleCreator {
 public:
  static constexpr std::string_view TEMPLATE = "Modules/MenuModule";

  using BaseModuleCreator::BaseModuleCreator;

  // `getGameMode` answers which game screen was entered last.
  void InitializeModule(std::function<GameMode()> getGameMode);
  void StartModule(MenuStartingState state, GameMode gameMode, ProgressMode progressMode, bool tapToSkip);
  void SetMenuState(MenuState state);
  // Makes the next start show the daily page.
  void SetDirectlyToDaily();

  void AnimateModuleIn(MenuStartingState state = MenuStartingState::NORMAL) override;
  void HideModuleInstant() override;
  void HideModuleWithAnimation(Action onHidden) override;

  // A finished level hands over in two steps: the flower takes its orbs, and then the buttons return.
  void NormalLeveEndEventReceived(ProgressMode progressMode, bool tapToSkip);
  void LevelEndTransitionIn(bool tapToSkip);

  // Before and after the finished daily puzzle fades out.
  void PrepareMenuForDailyLevelEnd();
  void OnDailyModuleFadeOutEnd();

 private:
  std::vector<Vec2> GetLevelEndMenuControlPoints() const;

  Handle<MenuModule> _menu;
  std::function<GameMode()> _getGameMode;
};

}  // namespace loramel
