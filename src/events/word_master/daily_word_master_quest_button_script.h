#pragma once

#include "events/shared/menu_collectible_button.h"

namespace loramel {

// The word master quest's button on the home page. Once every tier is paid it counts down to tomorrow instead.
class DailyWordMasterQuestButtonScript final : public MenuCollectibleButton {
 public:
  explicit DailyWordMasterQuestButtonScript(Node& node);

  void Initialize() override;
  void OnLevelEnd() override { _isAppearedNew |= ShouldAppear(); }
  void AppearButton() override;
  void OnClicked(const MenuEventButtonHost& host) override { OpenQuestPopup(host.BeginPopup()); }

  void OpenQuestPopup(Action onClose);

 private:
  const RewardTrack& Track() const override;
  bool IsClaimAvailable(int progress) const override;
  void OnItemHit() const override;

  bool ShouldAppear() const;
  void OnDailyWordMasterTimeChange();

  bool _isAppearedNew = false;
};

}  // namespace loramel
