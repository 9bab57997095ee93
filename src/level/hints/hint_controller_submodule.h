#pragma once

#include "core/modules/submodule.h"
#include "level/board/letter.h"
#include "level/hints/hint_purchase.h"

namespace loramel {

struct HintControllerSubmoduleProperties {
  HintPurchaseCallbacks purchase;
  std::function<void(Word&)> OnHintUsed;
};

// The first hint, in a level and in the daily puzzle alike: it picks the word whose first letter is to be marked.
class HintControllerSubmodule final : public Submodule {
 public:
  explicit HintControllerSubmodule(HintControllerSubmoduleProperties properties);

  void OnLevelCreated(const Words& words);
  void OnHintButtonClicked();

  bool GetDiscountActive() const { return _purchase.IsDiscountActive(); }

 private:
  HintPurchase _purchase;
  std::function<void(Word&)> _onHintUsed;
  Words _words;
};

}  // namespace loramel
