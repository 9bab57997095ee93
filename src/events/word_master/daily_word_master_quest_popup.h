#pragma once

#include "core/popups/popup.h"
#include "events/word_master/daily_word_master_quest_popup_reward_holder.h"

namespace loramel {

struct DailyWordMasterQuestPopupProperties : PopupProperties {
  // Redraws the menu's button: as each tier begins to fill, and when the popup has closed.
  Action buttonInitializeAction;
};

struct DailyWordMasterQuestPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Text> timerText = Bind("timer/label");
  Handle<Text> popupInfoText = Bind("popupInfoText");
  Handle<Node> headerParticles = Bind("headerParticles");
  // The path runs to the right along the first row and back along the second, and then down to the grand prize.
  Handle<Node> firstRow = Bind("firstRow");
  Handle<Node> secondRow = Bind("secondRow");
  Handle<DailyWordMasterQuestPopupRewardHolder> grandPrize =
      Attach<DailyWordMasterQuestPopupRewardHolder>("grandPrize");
  Handle<DevadButton> infoButton = Bind("infoButton");
  Handle<Node> infoPopup = Bind("infoPopup");
  Handle<DevadButton> infoPopupCloseButton = Bind("infoPopupCloseButton");
};

// Shows the quest's tiers as a path of cards, the last of them as the grand prize. The words found since its last visit
// fill the cards in turn, and each full card is paid without a tap. It cannot be closed meanwhile, except by midnight.
class DailyWordMasterQuestPopup final
    : public Popup<DailyWordMasterQuestPopupView, DailyWordMasterQuestPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "DailyWordMasterQuestPopup"};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void OnOpeningAnimationComplete() override;
  void Close() override;
  void OnClosingAnimationComplete() override;

  void SetPopupInfoText();
  void SetRewardProperties();
  void ShowTimeLeft();
  Routine FillTiers();
  void RefreshLock() { SetInteractable(_hasOpened && !_isFilling); }

  // One for each tier.
  std::vector<Handle<DailyWordMasterQuestPopupRewardHolder>> _holders;
  bool _hasOpened = false;
  bool _isFilling = false;
};

}  // namespace loramel
