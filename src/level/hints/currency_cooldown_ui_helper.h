#pragma once

#include "engine/templates/view.h"
#include "level/hints/currency_cooldown_helper.h"
#include "payloads/game_modes.h"

namespace loramel {

class Text;

// The sale tag and the countdown of a hint button. It also writes the button's price, which is halved while they show.
class CurrencyCooldownUIHelper final : public Component {
 public:
  CurrencyCooldownUIHelper(Node& button, ItemType itemType);

  // For each board. `userHasCurrency`: the button shows an owned count in place of its price.
  void Initialize(int price, bool userHasCurrency, GameMode gameMode);
  // Moves the countdown to go with whichever of the two the button shows now.
  void SetUserHasCurrency(bool userHasCurrency);
  void OnReset() { SetWantsUpdates(false); }

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> timerBg = Bind("timerBg");
    Handle<Text> timerText = Bind("timerText");
    Handle<Text> priceText = Bind("coinPriceText");
    Handle<Node> discountIcon = Bind("discountIcon");
  };

  void OnUpdate(float deltaTime) override;

  float ShownY() const;
  float ShownHeight() const;
  void SetShown(bool shown);
  void UpdateTime();
  void HideWithAnimation();

  Nodes _view;
  CurrencyCooldownHelper _cooldown;
  int _coinPriceAmount = 0;
  bool _userHasCurrency = false;
  bool _isVertical = false;
  float _secondsToNextUpdate = 0;
  Tween _motion;
};

}  // namespace loramel
