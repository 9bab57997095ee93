#pragma once

#include "core/modules/submodule.h"
#include "economy/rewards/level_progress_reward_provider.h"
#include "menu/level_progress/menu_level_progress_animations.h"
#include "widgets/rewards/gift_box_reward_item.h"

namespace loramel {

struct MenuUIHolder;

struct MenuLevelProgressSubmoduleProperties {
  const MenuUIHolder& ui;
  // Exactly once after each level, when the play button may come in.
  Action OnLevelProgressAnimationEnd;
  Action PlayButtonShineAction;
};

// The bar of the levels that are left until the next gift. A gift is granted as its level is completed, so that
// quitting during the celebration cannot lose it, and presented afterwards. In the experiment that pays coins for every
// level the bar gives way to a popup.
class MenuLevelProgressSubmodule final : public Submodule {
 public:
  explicit MenuLevelProgressSubmodule(MenuLevelProgressSubmoduleProperties properties);

  void OnMenuStart(bool levelEnd);
  // Shows the level that has just ended.
  void OnMenuProgressBarAnimations(bool tapToSkip);
  bool HasLevelProgressReward() const { return _shouldPlayBoxClaimAnimation; }

 private:
  void OnReset() override { _animations.Finish(); }

  void OnLevelCompleted();
  void OpenGiftBoxClaimPanel();
  void ResetProgressBar();
  void OpenLevelEndRewardPopup();

  MenuLevelProgressSubmoduleProperties _properties;
  MenuLevelProgressHolder _holder;
  LevelProgressRewardItem& _giftBoxRewardItem;
  MenuLevelProgressAnimations _animations;

  int _completedLevel = 0;
  // The stretch of levels on show.
  LevelProgressRewardInfo _band;
  bool _shouldPlayBoxClaimAnimation = false;
  bool _isCoinAnimationVariant = false;
};

}  // namespace loramel
