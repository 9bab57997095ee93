#pragma once

#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "level/hints/currency_cooldown_ui_helper.h"
#include "payloads/game_modes.h"
#include "payloads/reward_info.h"

namespace loramel {

// The label of a hint button: how many the player owns or, with none left, the price in coins.
class ButtonConsumableController final : public Component {
 public:
  ButtonConsumableController(Node& node, ItemType itemType);

  void InitializeHolder(int coinPriceAmount, GameMode gameMode);
  // Call after each use.
  void UpdateConsumableCount();
  void OnReset() { _cooldownUIHelper->OnReset(); }

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> currencyCountHolder = Bind("currencyCountHolder");
    Handle<Text> consumableCountText = Bind("currencyCountHolder/label");
    Handle<Node> coinPriceHolder = Bind("coinPriceHolder");
  };

  int OwnedCount() const;
  void ShowCount(int count);

  Nodes _view;
  ItemType _itemType;
  Handle<CurrencyCooldownUIHelper> _cooldownUIHelper;
};

}  // namespace loramel
