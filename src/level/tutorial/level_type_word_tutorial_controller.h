#pragma once

#include "level/tutorial/word_tutorial_controller.h"
#include "payloads/level_types.h"
#include "popups/tutorial/tutorial_balloon_controller.h"

namespace loramel {

struct LevelTypeWordTutorialProperties : WordTutorialProperties {
  LevelType levelType = LevelType::NORMAL;
  // What the balloon hangs from.
  Handle<Node> balloonAnchorRectTransform;
};

// Explains a special kind of level in a balloon while the player swipes one word, and then clears so that the kind's
// effect can be seen.
class LevelTypeWordTutorialController final : public WordTutorialController {
 public:
  static constexpr const char* TEMPLATE = "Level/Tutorial/LevelTypeWordTutorial";
  using WordTutorialController::WordTutorialController;

  void InitializeTutorial(const Word& word, const LevelTypeWordTutorialProperties& properties, float maxWidth);

 private:
  void ShowBalloon(const Word& word, const LevelTypeWordTutorialProperties& properties);
  void Leave() override;

  Handle<TutorialBalloonController> _tutorialBalloon = _view.Attach<TutorialBalloonController>("balloon");
};

}  // namespace loramel
