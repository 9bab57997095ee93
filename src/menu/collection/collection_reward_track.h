#pragma once

#include "widgets/bars/progress_bar_controller.h"
#include "widgets/rewards/gift_box_reward_item.h"

namespace loramel {

class MenuStateHandler;

// The bar and the gift above the collection. It steps on when the player comes to the page, and then pays every stage
// that is complete, one after the other.
class CollectionRewardTrack final : public Component {
 public:
  CollectionRewardTrack(Node& node, MenuStateHandler& stateHandler);

  void OnPageSelected();

 private:
  struct Parts : View {
    using View::View;
    Handle<ProgressBarController> progressBar = Attach<ProgressBarController>("progressBar");
    Handle<CollectionGiftBoxRewardItem> giftBox = Attach<CollectionGiftBoxRewardItem>("giftBox");
  };

  void OpenTutorial();
  void AnimateCollectionProgress();
  void GiftBoxClaimAction();

  Parts _view;
  MenuStateHandler& _stateHandler;
  int _shownProgress = 0;
  Tween _animation;
};

}  // namespace loramel
