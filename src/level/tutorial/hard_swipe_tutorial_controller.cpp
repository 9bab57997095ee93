/*
 * Spotlights the first word of the list for the player to swipe, with the hand already moving
 * while the rest dims.
 */
#include "level/tutorial/hard_swipe_tutorial_controller.h"

#include "engine/scene/canvas_group.h"

namespace loramel {
namespace {

constexpr float SHINE_DELAY = 1;
constexpr float INSTRUCTION_FADE_SECONDS = 0.3f;

}  // namespace

void HardSwipeTutorialController::InitializeTutorial(const HardSwipeTutorialProperties& properties, bool withShine,
                                                     float maxWidth) {
  // A word that was found already has ended the tutorial inside Begin, and its node is destroyed,
  // so nothing may follow.
  if (!Begin(*properties.allWords.front(), properties, maxWidth)) return;
  Raise(properties.previewHolderRectTransform);
  _hand->Animate();

  // Copied into the callback, for `properties` is only borrowed and the dimming ends after this
  // call has returned.
  const auto shine = withShine ? properties.headerShineAnimationController : nullptr;
  Dim().OnComplete([shine] {
    if (shine) shine->Animate(SHINE_DELAY);
  });

  const Handle<CanvasGroup> instructionPanel = _view.Bind("instructionPanel");
  instructionPanel->GetNode().SetActive(properties.showDescription);
  instructionPanel->Fade(1, INSTRUCTION_FADE_SECONDS);
}

}  // namespace loramel
