/*
 * Adds the shared submodules in two steps, between which a screen can add its own. Each is built
 * from the properties that a callbacks object supplies, and those callbacks later look up other
 * submodules by type. Both steps must therefore be done before the first swipe is submitted.
 */
#include "level/screen/play_module.h"

#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/hints/hint_controller_submodule.h"
#include "level/hints/hint_submodule_callbacks.h"
#include "level/hints/second_hint_submodule.h"
#include "level/preview/preview_submodule.h"
#include "level/rewarded_offer/in_game_rewarded_submodule.h"
#include "level/rules/word_controller_submodule.h"
#include "level/screen/base_extra_word_callbacks.h"
#include "level/screen/base_swipe_callbacks.h"
#include "level/screen/base_word_callbacks.h"
#include "level/screen/play_component_holder.h"
#include "level/screen/play_ui_holder.h"
#include "level/swipe/swipe_submodule.h"

namespace loramel {

// The swipe callbacks also look up BoardSubmodule, which is not added here, so the screen has to
// add it.
void PlayModule::AddInputSubmodules(const PlayComponentHolder& components, BaseSwipeCallbacks& swipe,
                                    HintSubmoduleCallbacks& hints, BaseWordCallbacks& words) {
  submoduleHolder.AddSubmodule<SwipeSubmodule>(swipe.PropertiesFor(*components.board));
  submoduleHolder.AddSubmodule<PreviewSubmodule>(*components.wordPreview);
  submoduleHolder.AddSubmodule<HintControllerSubmodule>(hints.HintProperties());
  submoduleHolder.AddSubmodule<WordControllerSubmodule>(words.Properties());
}

void PlayModule::AddAssistSubmodules(const PlayComponentHolder& components, const PlayUIHolder& ui,
                                     BaseStateHandler& stateHandler, HintSubmoduleCallbacks& hints,
                                     BaseExtraWordCallbacks& extraWords) {
  submoduleHolder.AddSubmodule<SecondHintSubmodule>(hints.SecondHintProperties(components));
  // BaseWordCallbacks passes failed, too short and extra words to this submodule, though its own
  // controller is added in the first step.
  submoduleHolder.AddSubmodule<ExtraWordControllerSubmodule>(extraWords.Properties());
  // Keeps a reference to stateHandler, which must outlive it, but holds its own PlayUIHolder.
  submoduleHolder.AddSubmodule<InGameRewardedSubmodule>(ui, stateHandler);
}

// The top holder and both buttons are dereferenced for their nodes, so they must be bound before
// this is called.
BoardSubmoduleProperties PlayModule::BoardProperties(const PlayComponentHolder& components, const PlayUIHolder& ui) {
  return {
      .board = components.board,
      .boardGroupHolder = components.boardGroupHolderRectTransform,
      .safeArea = components.safeAreaRectTransform,
      .wordDisplayBg = components.wordDisplayBgRectTransform,
      .boardLayoutElement = components.boardLayoutElement,
      .ribbonCeiling = components.topHolderCanvasGroup->GetNode(),
      .hintButton = ui.hintButton->GetNode(),
      .extraWordsButton = ui.extraWordsButton->GetNode(),
  };
}

}  // namespace loramel
