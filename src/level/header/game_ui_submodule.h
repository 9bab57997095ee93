#pragma once

#include "level/game_component_holder.h"
#include "level/game_ui_holder.h"
#include "level/header/base_ui_submodule.h"

namespace loramel {

class GameUISubmoduleCallbacks;
struct Level;

// A level's header: its number, its theme and its kind, and the buttons that the player has reached by then.
class GameUISubmodule final : public BaseUISubmodule {
 public:
  GameUISubmodule(const GameUIHolder& uiHolder, const GameComponentHolder& components,
                  GameUISubmoduleCallbacks& callbacks);

  void OnLevelCreated(const Level& level);
  void FadeTopAreaCanvasGroup(float alpha, float seconds);

 private:
  void ShowLevelNumber(int levelNumber);
  void ShowLevelType(const Level& level);
  void UpdateButtonVisibility(int levelNumber);

  GameUIHolder _uiHolder;
  Handle<CanvasGroup> _topAreaCanvasGroup;
  Handle<CanvasGroup> _shopButtonCanvasGroup;
  GameUISubmoduleCallbacks& _callbacks;
};

}  // namespace loramel
