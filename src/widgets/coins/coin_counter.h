#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Text;

// Keeps the balance in the "label" of a `Shared/CoinCounter`: from the start, and at every `UpdateCoinUIInstantEvent`.
// It does not follow a grant by itself, since the coins have yet to fly in.
class CoinCounter final : public Component {
 public:
  explicit CoinCounter(Node& node);

  void ShowBalance() { ShowBalanceWithout(0); }
  // Leaves out coins that are in the inventory but have not been shown arriving.
  void ShowBalanceWithout(int pendingCoins);

 private:
  Handle<Text> _label;
};

}  // namespace loramel
