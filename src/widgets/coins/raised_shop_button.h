#pragma once

#include "engine/scene/sorting_override.h"

namespace loramel {

class DevadButton;

// Lifts a header's shop button over the dimming while a dialog pays coins into it. Up there it is only for show: taps
// pass through it.
class RaisedShopButton {
 public:
  // An empty button is left alone.
  void Raise(const Handle<DevadButton>& shopButton);
  void Lower();

 private:
  Handle<SortingOverride> _lift;
};

}  // namespace loramel
