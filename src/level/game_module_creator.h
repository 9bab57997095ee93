#pragma once

#include "level/screen/play_module_creator.h"

namespace loramel {

class GameModule;
struct GlobalComponentHolder;

// The root of the level screen, in either layout.
class GameModuleCreator final : public PlayModuleCreator {
 public:
  static constexpr std::string_view TEMPLATE = "Modules/GameModule";
  static constexpr std::string_view VERTICAL_TEMPLATE = "Modules/GameModuleVertical";

  using PlayModuleCreator::PlayModuleCreator;

  bool IsInitialized() const { return _gameModule != nullptr; }
  void InitializeModule(const GlobalComponentHolder& globalComponentHolder);
  // Before each `AnimateModuleIn`.
  void PrepareModule(bool fromEndgame);

  void AnimateModuleIn(MenuStartingState state = MenuStartingState::NORMAL) override;
  void HideModuleWithAnimation(Action onHidden) override;
  // The level's end has faded everything already.
  void LevelEndTransitionOut() { ResetModule().HideModuleInstant(); }

 private:
  GameModule* _gameModule = nullptr;
};

}  // namespace loramel
