#pragma once

#include "level/board/letter.h"
#include "level/hints/hint_purchase.h"
#include "level/screen/submodule_callbacks.h"

namespace loramel {

class BaseUISubmodule;
struct HintControllerSubmoduleProperties;
struct HintReminderSubmoduleProperties;
struct PlayComponentHolder;
struct SecondHintSubmoduleProperties;

// Passes on what the two hints and the wind report, in a level and in the daily puzzle alike.
class HintSubmoduleCallbacks : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;
  virtual ~HintSubmoduleCallbacks() = default;

  HintControllerSubmoduleProperties HintProperties();
  SecondHintSubmoduleProperties SecondHintProperties(const PlayComponentHolder& screen);
  HintReminderSubmoduleProperties ReminderProperties(Node& hintButton);

 private:
  virtual BaseUISubmodule& GetHeader() const = 0;
  // Marks the word where the player reads it.
  virtual void ShowWordHinted(const Word& word) = 0;

  HintPurchaseCallbacks GetPurchaseCallbacks(ItemType itemType);
  void OnHintUsed(Word& word);
  void OnSecondHintUsed(const Letters& removed);
  void OnWindyWordFound(const Letters& removed);
  void DisableLetters(const Letters& removed);
};

}  // namespace loramel
