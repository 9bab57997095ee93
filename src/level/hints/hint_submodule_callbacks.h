#pragma once

#include "level/board/letter.h"
#include "level/hints/hint_purchase.h"
#include "level/screen/submodule_callbacks.h"

namespace loramel {

class BaseUISubmodule;

// Passes on what the two hints and the wind report, in a level and in the daily puzzle alike.
class HintSubmoduleCallbacks : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;
  virtual ~HintSubmoduleCallbacks() = default;

  // For HINT or SECOND_HINT.
  HintPurchaseCallbacks GetPurchaseCallbacks(ItemType itemType);
  bool GetHintDiscountActive() const;

  void OnHintUsed(Word& word);
  void OnSecondHintUsed(const Letters& removed);
  void OnWindyWordFound(const Letters& removed);

 private:
  virtual BaseUISubmodule& GetHeader() const = 0;
  // Marks the word where the player reads it.
  virtual void ShowWordHinted(const Word& word) = 0;

  void DisableLetters(const Letters& removed);
};

}  // namespace loramel
