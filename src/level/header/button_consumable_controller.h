#pragma once

#include "engine/templates/view.h"
#include "engine/text/text.h"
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
  // Shows the full price again.
  void ResetCoinPriceAmount();

 private:
  enum class ConsumableButtonShowcaseType { COIN_PRICE, CURRENCY_COUNT };

  struct Nodes : View {
    using View::View;
    Handle<Node> currencyCountHolder = Bind("currencyCountHolder");
    Handle<Text> consumableCountText = Bind("currencyCountHolder/label");
    Handle<Node> coinPriceHolder = Bind("coinPriceHolder");
    Handle<Text> coinPriceText = Bind("coinPriceText");
  };

  int OwnedCount() const;
  void ShowCount(int count);

  Nodes _view;
  ItemType _itemType;
  ConsumableButtonShowcaseType _showcaseType = ConsumableButtonShowcaseType::COIN_PRICE;
  int _coinPriceAmount = 0;
};

}  // namespace loramel
