#pragma once

#include "engine/input/button.h"
#include "engine/text/text.h"
#include "widgets/rewards/reward_balloon_controller.h"

namespace loramel {

// The winner's prize on the duel's invitation: a line of text that ends in a gift, which tells what it holds when it
// is tapped. The balloon points at the gift's picture within the text, wherever the language has put it.
class VersusGiftBoxItem final : public Component {
 public:
  static constexpr float BALLOON_LOCAL_Y_OFFSET = 220;
  // The picture that the text names as <sprite name=versusGift>.
  static constexpr std::string_view GIFT_SPRITE_NAME = "versusGift";

  explicit VersusGiftBoxItem(Node& node);

  void Initialize(const RewardInfo& rewardInfo);
  // A disabled gift does not open, and a balloon that is open closes.
  void SetBalloonEnabled(bool enabled);

  bool IsBalloonOpen() const { return _balloonOpen; }

 private:
  struct Parts : View {
    using View::View;
    // A plain tap area: the gift sounds its own click, once.
    Handle<Button> giftBoxButton = Bind("giftBoxButton");
    Handle<Text> giftBoxText = Bind("giftBoxText");
    Handle<RewardBalloonController> rewardBalloonController = Attach<RewardBalloonController>("rewardBalloon");
  };

  void OnGiftBoxClicked();
  void PlaceBalloon();
  void OnUpdate(float deltaTime) override;

  Parts _view;
  Subscription _tap;
  RewardInfo _rewardInfo;
  bool isRewardBalloonActive = false;
  bool _balloonOpen = false;
  bool _initialized = false;
};

}  // namespace loramel
