#include "level/callbacks/swipe_submodule_callbacks.h"

#include "core/services/event_bus.h"
#include "level/board/board_submodule.h"
#include "level/board/color_constants.h"
#include "level/preview/preview_submodule.h"
#include "level/rules/word_controller_submodule.h"
#include "level/swipe/swipe_path.h"
#include "level/tutorial/game_tutorial_submodule.h"
#include "payloads/level.h"

namespace loramel {

void SwipeSubmoduleCallbacks::OnDragStart(Letter& startLetter, int colorSchemeIndex) {
  const PreviewHighlightColorScheme scheme = ColorConstants::GetSchemeForSwipe(colorSchemeIndex);
  Get<BoardSubmodule>().OnDragStart(startLetter, scheme.index, scheme.swipeColor);
  Get<PreviewSubmodule>().OnDragStart(scheme.swipeColor, scheme.previewTextStrokeColor);
  Get<GameTutorialSubmodule>().OnSwipeStarted();
}

void SwipeSubmoduleCallbacks::OnDrag(const SwipeOnDragModel& model) {
  Get<BoardSubmodule>().animations.OnDrag(model.angle, model.length);
}

void SwipeSubmoduleCallbacks::OnWordChanged(const std::string& current) { Get<PreviewSubmodule>().SetPreview(current); }

void SwipeSubmoduleCallbacks::OnWordSubmitted(SubmittedWord& submitted) {
  Fire<OnWordSubmittedEvent>();
  Get<PreviewSubmodule>().SetPreview(submitted.GetWord());
  Get<GameTutorialSubmodule>().OnSwipeEnded();
  Get<WordControllerSubmodule>().WordSubmitted(submitted);
}

}  // namespace loramel
