#pragma once

#include "level/board/letter.h"
#include "level/screen/submodule_callbacks.h"

namespace loramel {

// Passes on what became of an extra word.
class ExtraWordControllerCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void OnExtraWordFound(const Letters& letters, const std::string& text);
  void ExtraWordFoundAgain();
  void ExtraWordsFull();
  void ShowToast(const std::string& message);
};

}  // namespace loramel
