#pragma once

#include "engine/text/text.h"
#include "widgets/rewards/gift_box_reward_item.h"

namespace loramel {

// A gift along the daily page's bar: it shows the progress that it takes, and a flower when it holds one. A claimed
// gift stands open with a tick and a locked one is grey; neither tells what it holds. Its template is
// "Widgets/ProgressRewardItem".
class ProgressRewardItem final : public GiftBoxRewardItem {
 public:
  explicit ProgressRewardItem(Node& node);

  void Initialize(int rewardProgress, int totalRewardProgress, const RewardInfo& rewardInfo,
                  RewardBallonVerticalLocation vertical, bool isLocked);
  // Moves under the bar's parent, to its place along the bar.
  void SetRewardHolderPositionAndParent(const Node& bar);
  void GiftBoxClaimAnimation();

  Node& GetRewardItemRectTransform() const { return view.giftBoxButton->GetNode(); }

 private:
  struct Marks : View {
    using View::View;
    Handle<Image> specialIcon = Bind("specialIcon");
    Handle<Text> progressText = Bind("progressText");
    Handle<Node> tick = Bind("tick");
  };

  void OnGiftBoxClicked() override;
  void ShowSpecialIcon(const Rewards& rewards);

  Marks _marks;
  // Of the way along the bar.
  float _fraction = 0;
  bool _isLocked = false;
  bool _isClaimed = false;
};

}  // namespace loramel
