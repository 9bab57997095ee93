#pragma once

#include "core/popups/popup.h"
#include "engine/tween/routine.h"
#include "events/daily_tasks/daily_task_panel_mission_item.h"
#include "widgets/rewards/gift_box_reward_item.h"

namespace loramel {

struct DailyTaskPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Text> timerText = Bind("timer/label");
  Handle<Text> infoText = Bind("infoText");
  Handle<ProgressBarController> phaseBar = Attach<ProgressBarController>("phaseBar");
  Handle<GiftBoxRewardItem> giftBox = Attach<GiftBoxRewardItem>("giftBox");
  Handle<Node> tick = Bind("phaseTick");
  Handle<ParticleSystem> tickHitParticle = Bind("phaseTickParticle");
  Handle<Node> missionItemParent = Bind("missionItems");
  // Shown only while coins arrive.
  Handle<CanvasGroup> coinCounter = Bind("coinCounter");
  Handle<Text> coinCounterText = Bind("coinCounter/label");
  Handle<Node> coinRewardTarget = Bind("coinCounter/icon");
};

// Lists the day's tasks. Opening it collects all that they have earned; the rows then catch up one by one, and the
// phase's gift opens after the last task. It cannot be closed meanwhile, except by midnight.
class DailyTaskPanel final : public Popup<DailyTaskPanelView> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "DailyTaskPanel", .popupType = PopupType::PANEL};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override;
  void Close() override;

  void ShowPhase();
  void ShowTimeLeft();
  void ShowCoins(int coins);

  Routine PlayRows();
  void ClaimCoinAnimations(Vec2 from, int coins);
  void OpenGiftBoxClaimPanel();
  void OnGiftBoxClaimed();

  DailyTaskReport _report;
  std::vector<Handle<DailyTaskPanelMissionItem>> _missionItems;
  // The balance, less what has been paid but has not set off for the counter.
  int _shownCoins = 0;
};

}  // namespace loramel
