#pragma once

#include "level/screen/submodule_callbacks.h"

namespace loramel {

// What the buttons around a board do, in a level and in the daily puzzle alike.
class BaseUISubmoduleCallbacks : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;
  virtual ~BaseUISubmoduleCallbacks() = default;

  bool IsExtraWordsFull() const;
  float GetExtraWordsProgress() const;

  virtual void OnShuffleButtonClicked();
  void OnHintButtonClicked();
  void OnSecondHintButtonClicked();
};

}  // namespace loramel
