/*
 * Carries a swipe from its first letter to the check of its word. The board and the preview follow
 * it while it lasts, and at its end WordControllerSubmodule decides the outcome. The derived
 * screen is told of the start and the end in between.
 */
#include "level/screen/base_swipe_callbacks.h"

#include "core/services/event_bus.h"
#include "level/board/board_submodule.h"
#include "level/board/color_constants.h"
#include "level/preview/preview_submodule.h"
#include "level/rules/word_controller_submodule.h"
#include "payloads/feedback.h"
#include "payloads/level.h"

namespace loramel {

SwipeSubmoduleProperties BaseSwipeCallbacks::PropertiesFor(Node& board) {
  return {
      .board = board,
      .OnDragStart = CallTo(*this, &BaseSwipeCallbacks::OnDragStart),
      .OnDrag = CallTo(*this, &BaseSwipeCallbacks::OnDrag),
      .OnWordChanged = CallTo(*this, &BaseSwipeCallbacks::OnWordChanged),
      .OnWordSubmitted = CallTo(*this, &BaseSwipeCallbacks::OnWordSubmitted),
      .OnLetterSelectSoundAction = [] { Fire<LetterSelectedEvent>(); },
      .OnLetterDeselectSoundAction = [] { Fire<LetterDeselectedEvent>(); },
      .OnDirectionChangedSoundAction = [] { Fire<LetterDirectionChangedEvent>(); },
  };
}

void BaseSwipeCallbacks::OnDragStart(Letter& startLetter, int colorSchemeIndex) {
  // Board and preview take their colors from one scheme, so they match during the swipe.
  const PreviewHighlightColorScheme scheme = ColorConstants::GetSchemeForSwipe(colorSchemeIndex);
  Get<BoardSubmodule>().OnDragStart(startLetter, scheme.index, scheme.swipeColor);
  Get<PreviewSubmodule>().OnDragStart(scheme.swipeColor, scheme.previewTextStrokeColor);
  OnSwipeStarted();
}

void BaseSwipeCallbacks::OnDrag(const SwipeOnDragModel& model) {
  Get<BoardSubmodule>().animations.OnDrag(model.angle, model.length);
}

void BaseSwipeCallbacks::OnWordChanged(const std::string& current) { Get<PreviewSubmodule>().SetPreview(current); }

// The check goes last because its outcome acts on the preview, which must show the final word by
// then. It may also reverse the letters, so the preview gets them as they were swiped.
void BaseSwipeCallbacks::OnWordSubmitted(SubmittedWord& submitted) {
  Fire<OnWordSubmittedEvent>();
  Get<PreviewSubmodule>().SetPreview(submitted.GetWord());
  OnSwipeEnded();
  Get<WordControllerSubmodule>().WordSubmitted(submitted);
}

}  // namespace loramel
