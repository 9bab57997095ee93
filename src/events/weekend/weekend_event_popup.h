#pragma once

#include "core/popups/popup.h"
#include "engine/tween/routine.h"
#include "events/shared/reward_track.h"
#include "events/weekend/weekend_event_gift_box_reward_item.h"
#include "widgets/bars/split_progress_bar_controller.h"

namespace loramel {

struct WeekendEventTheme;

struct WeekendEventPopupProperties : PopupProperties {
  // As the opening ends.
  Action buttonInitializeAction;
  // After the confirm button has closed the popup, if there is still something to collect.
  Action OnPlayButtonClicked;
};

struct WeekendEventPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> backgroundImage = Bind("scenery");
  Handle<Image> headerImage = Bind("header");
  Handle<Text> headerText = Bind("header/title");
  Handle<Node> heap = Bind("heap");
  std::vector<Handle<Image>> heapImages = BindChildren<Image>("heap");
  std::vector<Handle<ParticleSystem>> headerParticles = BindChildren<ParticleSystem>("headerParticles");
  Handle<ParticleSystem> openingParticle = Bind("openingParticle");
  Handle<Image> eventEndInfoHolderImage = Bind("endInfo");
  Handle<Text> infoText = Bind("endInfo/infoText");
  Handle<Text> timerText = Bind("timer/label");
  Handle<SplitProgressBarController> progressBar = Attach<SplitProgressBarController>("progressBar");
  Handle<Image> progressBarEventImage = Bind("progressBarIcon");
  std::vector<Handle<WeekendEventGiftBoxRewardItem>> giftBoxes =
      AttachToChildren<WeekendEventGiftBoxRewardItem>("giftBoxes");
  Handle<Text> bottomInfoText = Bind("bottomInfoText");
  Handle<DevadButton> confirmButton = Bind("confirmButton");
};

// The weekend event's popup. Opening it pays every gift that is due; what follows, box after box, is only the show, so
// cutting it short loses nothing. It closes by itself when the window ends.
class WeekendEventPopup final : public Popup<WeekendEventPopupView, WeekendEventPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "WeekendEventPopup"};
  using Popup::Popup;

 private:
  void Initialize() override { _view.confirmButton->AddListener(*this, &WeekendEventPopup::OnConfirmButtonClick); }
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override;

  void SetWeekendEventTheme(const WeekendEventTheme& theme);
  void ShowTrack(int shownProgress);
  void ShowRunningTexts(const WeekendEventTheme& theme);
  void ShowFinishedTexts();
  void OnTimeChange();

  Routine PlayClaims();
  Routine PlayClaim(int tier);
  Tween ProgressEndAnimation();
  void OnConfirmButtonClick();

  bool IsAllProgressFinished() const { return _currentProgress >= _track.Total(); }

  // As they were at the opening, since a new week can begin during the show.
  RewardTrack _track;
  int _currentProgress = 0;
  std::vector<int> _claimIndexes;
  bool _isBoxOpen = false;
  Scope _timer;
};

}  // namespace loramel
