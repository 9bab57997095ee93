/*
 * Declares one callback class for each source of player moves on the daily screen. Four of them
 * fill in hooks of shared base classes, which decide when to call them; the board's class adds
 * plain methods of its own.
 */
#pragma once

#include "level/board/letter.h"
#include "level/hints/hint_submodule_callbacks.h"
#include "level/screen/base_extra_word_callbacks.h"
#include "level/screen/base_swipe_callbacks.h"
#include "level/screen/base_word_callbacks.h"

namespace loramel {

// What the player's moves set off on the daily screen, beyond what they do on any board.

class DailySwipeSubmoduleCallbacks final : public BaseSwipeCallbacks {
 public:
  using BaseSwipeCallbacks::BaseSwipeCallbacks;

 private:
  // Private, as are the overrides below: they are meant to be called through the base class.
  void OnSwipeStarted() override;
  void OnSwipeEnded() override;
};

class DailyWordControllerCallbacks final : public BaseWordCallbacks {
 public:
  using BaseWordCallbacks::BaseWordCallbacks;

 private:
  // Takes the shared pointer, unlike its neighbour, because the board is handed the same pointer.
  void WordFound(const std::shared_ptr<Word>& word) override;
  void ShowWordFoundAgain(const Word& word) override;
};

class DailyExtraWordControllerCallbacks final : public BaseExtraWordCallbacks {
 public:
  using BaseExtraWordCallbacks::BaseExtraWordCallbacks;

 private:
  BaseUISubmodule& GetHeader() const override;
  void OfferExtraWordTutorial() override;
};

class DailyHintSubmoduleCallbacks final : public HintSubmoduleCallbacks {
 public:
  using HintSubmoduleCallbacks::HintSubmoduleCallbacks;

 private:
  BaseUISubmodule& GetHeader() const override;
  void ShowWordHinted(const Word& word) override;
};

class DailyBoardSubmoduleCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  // Not an override, so a change to this signature has to be matched by its callers.
  void OnLettersCreated(const LetterBoard& board, float fontSize);
  void OnExtraWordHit();
};

}  // namespace loramel
