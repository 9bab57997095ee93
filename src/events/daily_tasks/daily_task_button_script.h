#pragma once

#include "events/shared/event_button_animations.h"
#include "events/shared/menu_event_button.h"

namespace loramel {

// The daily tasks' button on the home page. It counts down to tomorrow's tasks, or asks for a claim while the panel
// has a completed task to pay.
class DailyTaskButtonScript final : public MenuEventButton {
 public:
  explicit DailyTaskButtonScript(Node& node);

  void Initialize() override;
  void OnLevelEnd() override { _isAppearedNew |= ShouldAppear(); }
  void AppearButton() override;
  void OnClicked(const MenuEventButtonHost& host) override { OpenPanel(host.BeginPopup()); }
  bool HasGain() const override;
  void ItemGainAnimation() override;

  void OpenPanel(Action onClose);

 private:
  void OnEnable() override { PlayCoinIdleAnimation(); }
  void OnDisable() override { _coinIdle.Complete(Callbacks::END_ONLY); }

  bool ShouldAppear() const;
  void OnDailyTaskTimeChange();
  void PlayCoinIdleAnimation();
  void JumpCoins();

  const MenuCollectibleHolderProperties _holder;
  EventButtonAnimations _animations;
  Tween _coinIdle;
  bool _isAppearedNew = false;
};

}  // namespace loramel
