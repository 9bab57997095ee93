#pragma once

#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/screen/submodule_callbacks.h"

namespace loramel {

class BaseUISubmodule;

// Passes on what became of an extra word.
class BaseExtraWordCallbacks : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;
  virtual ~BaseExtraWordCallbacks() = default;

  ExtraWordControllerSubmoduleProperties Properties();

 private:
  virtual BaseUISubmodule& GetHeader() const = 0;
  // Explains the jar, unless the player knows it.
  virtual void OfferExtraWordTutorial() = 0;
  // While this holds, nothing is explained in a toast.
  virtual bool IsHardTutorialActive() const { return false; }

  void OnExtraWordFound(const Letters& letters, const std::string& text);
  void ExtraWordFoundAgain();
  void ExtraWordsFull();
  void ShowToast(const std::string& message);
};

}  // namespace loramel
