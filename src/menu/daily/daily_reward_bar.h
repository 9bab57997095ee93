#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "widgets/rewards/progress_reward_item.h"

namespace loramel {

class MenuStateHandler;

// The calendar page's bar, with a gift at each milestone of the current phase. It pays the gifts that it reaches.
class DailyRewardBar final : public Component {
 public:
  explicit DailyRewardBar(Node& node) : Component(node), _view(node) {}

  // Makes the gifts anew, and shows the progress that the player has already seen.
  void SetRewardItemProperties(bool isLocked);
  void SetGiftsInteractable(bool interactable);

  void Gleam();
  // Fills up to the player's progress, with a stop to present each gift on the way.
  void AnimateDailyProgress(MenuStateHandler& stateHandler, Action onComplete);

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> track = Bind("track");
    Handle<Image> progressBarImage = Bind("fill");
  };

  void GiftBoxClaimAction(int index, Action onPanelClosed);

  Nodes _view;
  std::vector<Handle<ProgressRewardItem>> _progressRewardItems;
  bool _areGiftsInteractable = false;
};

}  // namespace loramel
