#pragma once

#include "level/hints/hint_submodule_callbacks.h"

namespace loramel {

// Points the hints at a level's header and word list.
class GameHintSubmoduleCallbacks final : public HintSubmoduleCallbacks {
 public:
  using HintSubmoduleCallbacks::HintSubmoduleCallbacks;

 private:
  BaseUISubmodule& GetHeader() const override;
  void ShowWordHinted(const Word& word) override;
};

}  // namespace loramel
