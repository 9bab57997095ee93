#pragma once

#include "level/screen/base_extra_word_callbacks.h"

namespace loramel {

// Points the extra words at a level's header and tutorials.
class ExtraWordControllerCallbacks final : public BaseExtraWordCallbacks {
 public:
  using BaseExtraWordCallbacks::BaseExtraWordCallbacks;

 private:
  BaseUISubmodule& GetHeader() const override;
  void OfferExtraWordTutorial() override;
  bool IsHardTutorialActive() const override;
};

}  // namespace loramel
