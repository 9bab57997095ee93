#pragma once

#include "core/modules/base_module_creator.h"

namespace loramel {

// The root of a screen that is built on the template "Modules/PlayScreen": a level or the daily puzzle.
class PlayModuleCreator : public BaseModuleCreator {
 public:
  // How far the scenery is dimmed behind the board.
  static constexpr float FADE_PANEL_ALPHA = 0.65f;

  explicit PlayModuleCreator(Node& node);

  // Takes the banner away too.
  BaseModuleCreator& ResetModule() override;
  void FadePanelFade(float alpha, float seconds);

 protected:
  void ShowScreen();
  void SetCanvasGroupInteractable(bool interactable);
};

}  // namespace loramel
