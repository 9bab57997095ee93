#pragma once

#include "level/header/game_level_info_header_shine_animation_controller.h"
#include "level/tutorial/word_tutorial_controller.h"

namespace loramel {

struct HardSwipeTutorialProperties : WordTutorialProperties {
  Words allWords;
  Handle<GameLevelInfoHeaderShineAnimationController> headerShineAnimationController;
  Handle<Node> previewHolderRectTransform;
  // Spells out what the hand shows.
  bool showDescription = false;
};

// Teaches the swipe on the first word of a board, in a level and in the daily puzzle.
class HardSwipeTutorialController final : public WordTutorialController {
 public:
  static constexpr const char* TEMPLATE = "Level/Tutorial/HardSwipeTutorial";
  using WordTutorialController::WordTutorialController;

  void InitializeTutorial(const HardSwipeTutorialProperties& properties, bool withShine, float maxWidth);
};

}  // namespace loramel
