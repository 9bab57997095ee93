#pragma once

#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "events/competitive/contest/buttons/weekly_contest_gift_box_item.h"
#include "payloads/reward_info.h"

namespace loramel {

// What a rank of the weekly contest pays, inside its row: one item as an icon with its amount, or a gift box that
// tells what it holds. A row that is reused for another rank is given that rank's reward again, balloon included.
class WeeklyContestRewardItem final : public Component {
 public:
  explicit WeeklyContestRewardItem(Node& node);

  // No rewards hide it. The gift box of a podium rank takes that rank's colour.
  void Initialize(const RewardInfo& reward, int rank = 0);
  const RewardInfo& Reward() const { return _reward; }
  bool IsGiftBox() const { return _reward.rewards.size() > 1; }

  // The item floats up and fades; the grant has already been made.
  void SingleItemClaimAnimation(float delay, Action onComplete);
  // Presents the box's items over the screen, and calls back when that closes.
  void GiftBoxClaimAnimation(Action onComplete);

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> rewardRectTransform = Bind("single");
    Handle<Node> iconObject = Bind("single/icon");
    Handle<Image> iconImage = Bind("single/icon");
    Handle<Text> amountText = Bind("single/amount");
    Handle<WeeklyContestGiftBoxItem> giftBoxItem = Attach<WeeklyContestGiftBoxItem>("giftBox");
  };

  const Parts _view;
  RewardInfo _reward;
  Sequence _claim;
};

}  // namespace loramel
