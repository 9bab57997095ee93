#pragma once

#include "events/shared/menu_collectible_button.h"

namespace loramel {

// The weekend event's button on the menu, in the month's theme. It is there from the event's introduction until the
// window ends, or until two hours after the last gift.
class WeekendEventButtonScript final : public MenuCollectibleButton {
 public:
  explicit WeekendEventButtonScript(Node& node);

  void Initialize() override;
  void OnLevelEnd() override { OnTimeChange(); }
  void OnClicked(const MenuEventButtonHost& host) override;
  bool HasGain() const override { return GetNode().IsActiveSelf() && MenuCollectibleButton::HasGain(); }

 private:
  const RewardTrack& Track() const override;
  bool IsClaimAvailable(int progress) const override;
  void OnItemHit() const override;

  void OnTimeChange();
};

}  // namespace loramel
