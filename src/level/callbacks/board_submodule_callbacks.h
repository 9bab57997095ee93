/*
 * Declares the board's outgoing reports, so that the board can tell other submodules of its
 * letters, layout and extra words without naming them.
 */
#pragma once

#include "level/board/letter.h"
#include "level/screen/submodule_callbacks.h"

namespace loramel {

// Passes on what the board reports.
class BoardSubmoduleCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void OnLettersCreated(const LetterBoard& board, float fontSize);
  void OnWordDisplayLineHeightCalculated(float lineHeight, int lineCount);
  void OnExtraWordHit();
};

}  // namespace loramel
