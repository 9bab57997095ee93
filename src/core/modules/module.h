#pragma once

#include "core/modules/submodule_holder.h"

namespace loramel {

// The logic of one screen. Its constructor makes the submodules and wires them together.
class Module : public Owner {
 public:
  virtual ~Module() = default;

  virtual void OnReset() { submoduleHolder.ResetAllSubmodules(); }
  // Ends the module's own subscriptions first, so that none reaches a submodule that is gone.
  virtual void OnDestroy() {
    EndLifetime();
    submoduleHolder.DestroyAllSubmodules();
  }

  SubmoduleHolder submoduleHolder;
};

}  // namespace loramel
