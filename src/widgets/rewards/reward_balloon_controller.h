#pragma once

#include "engine/templates/view.h"
#include "payloads/reward_info.h"

namespace loramel {

enum class RewardBallonVerticalLocation { UP, DOWN };
// The side towards which the balloon widens.
enum class RewardBalloonHorizontalLocation { LEFT, RIGHT };

// Tells what a gift box holds, except for flowers, which stay a surprise. It closes by itself at the next touch
// anywhere. Its template is "Widgets/RewardBalloon", placed on the middle of the box.
class RewardBalloonController final : public Component {
 public:
  // Is told whether the gift's button may be pressed, so that the touch which closes the balloon does not reopen it.
  using ButtonStatusAction = std::function<void(bool)>;

  explicit RewardBalloonController(Node& node);

  void Initialize(const RewardInfo& rewardInfo, ButtonStatusAction rewardButtonStatusAction,
                  RewardBallonVerticalLocation vertical, RewardBalloonHorizontalLocation horizontal,
                  float balloonPositionOffset);
  void EditRewardContainer(const RewardInfo& rewardInfo);

  void BalloonOpeningAnimation();
  void BalloonClosingAnimation();

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> items = Bind("items");
    Handle<Node> topArrow = Bind("topArrow");
    Handle<Node> bottomArrow = Bind("bottomArrow");
  };

  void OnUpdate(float deltaTime) override;
  void RaiseAboveNeighbours();
  void KeepOnScreen();

  Parts _view;
  ButtonStatusAction _rewardButtonStatusAction;
  float _itemsX = 0;
  Tween _closing;
};

}  // namespace loramel
