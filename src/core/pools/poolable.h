#pragma once

#include "engine/scene/node.h"

namespace loramel {

// The component at the root of a pooled item.
//
// Its return to the pool stops the tweens of its whole subtree and everything that `UntilReturned` owns, so that
// nothing of one use reaches into the next.
class IPoolable : public Component {
 public:
  using Component::Component;

  Scope& UntilReturned() { return _untilReturned; }

 protected:
  // The item is back under the pool's parent. Make it as it was when new.
  virtual void Reset() {}

  // An override must call this one.
  void OnDestroy() override { _untilReturned.CancelAll(); }

 private:
  friend class UntypedGameObjectPool;

  Scope _untilReturned;
};

}  // namespace loramel
