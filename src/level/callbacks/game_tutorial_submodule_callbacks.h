#pragma once

#include "level/screen/submodule_callbacks.h"

namespace loramel {

struct Word;

// What the tutorials ask of the rest of the level.
class GameTutorialSubmoduleCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void WordTutorialStarted(const Word& word);
  void WordTutorialEnded();
  void OnTutorialOpened();

  void OnHintTutorialButtonClicked();
  void OnSecondHintTutorialButtonClicked();
  void OnShuffleButtonClicked();
  void OnExtraWordButtonClicked();

  void OnLevelEntryComplete();
};

}  // namespace loramel
