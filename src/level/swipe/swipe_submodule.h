#pragma once

#include "core/modules/submodule.h"
#include "level/board/board_view.h"
#include "level/swipe/mouse_input_provider.h"
#include "level/swipe/submitted_word.h"
#include "level/swipe/swipe_path.h"

namespace loramel {

struct SwipeSubmoduleProperties {
  // Made from the template "Level/Board".
  Handle<Node> board;

  // The index is that of the hint on the start letter, or -1.
  std::function<void(Letter& startLetter, int colorSchemeIndex)> OnDragStart;
  std::function<void(const SwipeOnDragModel&)> OnDrag;
  std::function<void(const std::string& current)> OnWordChanged;
  // Exactly once for every swipe that has started.
  std::function<void(SubmittedWord&)> OnWordSubmitted;
  Action OnLetterSelectSoundAction;
  Action OnLetterDeselectSoundAction;
  Action OnDirectionChangedSoundAction;
};

// Follows the pointer over the board while it is active, lights the letters of the `SwipePath` and hands them over
// when the pointer lifts.
class SwipeSubmodule final : public Submodule {
 public:
  explicit SwipeSubmodule(SwipeSubmoduleProperties properties);

  void OnBoardCreated(const LetterBoard& board);
  void SetWords(const Words& words);

  // Both keep paths out of removed letters: those that the board has restored, and those given.
  void HandleSaveData();
  void HandleDisabledLetterInteraction(const Letters& disabledLetters);

  // For a tutorial that allows one word only.
  void DisableLettersExcept(const Letters& letters);
  void ResetDisabledLetters();
  // Ends a running swipe with an empty word.
  void OnTutorialOpened();

 private:
  void OnReset() override;

  void OnUpdate();
  void BeginSelection(Vec2 finger);
  void ContinueSelection(Vec2 finger);
  void EndSelection();
  void ShowPath();
  void HandleWordLengthChange(bool hasTurned);

  SwipeSubmoduleProperties _properties;
  BoardView _view;
  MouseInputProvider _inputProvider;
  Subscription _frames;

  LetterBoard _board;
  SwipePath _path;
  // The letters that are lit. Empty between swipes.
  Letters _current;
  // The path's length when it was last heard.
  int _soundedLength = 0;
  // What `DisableLettersExcept` has switched off.
  Letters _lockedLetters;
};

}  // namespace loramel
