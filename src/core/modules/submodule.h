#pragma once

#include "engine/base/owner.h"

namespace loramel {

// One concern of a screen: the board, the swipe, the word list.
//
// It never refers to another submodule. It reports what happens through the callbacks that it was given, and those
// tell its peers. Work that it owns ends when its module is destroyed.
class Submodule : public Owner {
 public:
  Submodule() = default;
  Submodule(const Submodule&) = delete;
  Submodule& operator=(const Submodule&) = delete;
  virtual ~Submodule() = default;

  // Set by the module's state handling. A submodule that takes input ignores it while this is false.
  bool isActive = false;

 protected:
  // The screen is being left; the same submodule serves the next visit.
  virtual void OnReset() {}
  virtual void OnDestroy() {}

  // Owns work that must not outlast this visit to the screen. It is cancelled just before `OnReset`.
  Scope& UntilReset() { return _untilReset; }

 private:
  friend class SubmoduleHolder;

  void Reset() {
    _untilReset.CancelAll();
    OnReset();
  }
  void Destroy() {
    OnDestroy();
    _untilReset.CancelAll();
    EndLifetime();
  }

  Scope _untilReset;
};

}  // namespace loramel
