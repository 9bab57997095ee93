#pragma once

#include "level/tutorial/word_tutorial_controller.h"
#include "popups/tutorial/tutorial_balloon_controller.h"

namespace loramel {

// Shows on one word of a bonus level that finding it uncovers coins. The word's entry in the list stays bright too.
class BonusLevelTutorialController final : public WordTutorialController {
 public:
  static constexpr const char* TEMPLATE = "Level/Tutorial/BonusLevelTutorial";
  using WordTutorialController::WordTutorialController;

  void InitializeTutorial(const Word& word, const WordTutorialProperties& properties, float maxWidth);

 private:
  void OnLateUpdate(float) override { PlaceEntryPaper(); }
  void PlaceEntryPaper();
  void Open(TutorialBalloonController& balloon);

  Handle<Node> _listEntry;
  // Behind the raised entry, whose ink would be lost on the dimming.
  Handle<Node> _entryPaper = _view.Bind("entryPaper");
};

}  // namespace loramel
