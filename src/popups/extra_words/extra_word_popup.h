#pragma once

#include "core/popups/popup.h"
#include "engine/input/scroll_view.h"
#include "engine/text/text.h"
#include "payloads/extra_words.h"
#include "widgets/bars/progress_bar_controller.h"
#include "widgets/buttons/video_button_look.h"
#include "widgets/coins/coin_paying_popup.h"

namespace loramel {

struct ExtraWordPopupProperties : PopupProperties {
  // The opener's coin counter, and its coin icon.
  Handle<DevadButton> shopButton;
  Handle<Node> shopButtonCoinTarget;
  Handle<Node> claimCanvasRectTransform;
  // Tells of the jar that is being filled now.
  std::function<ProgressAndRewardInfo()> GetRewardInfoFunc;
  // Empties the opener's own picture of the jar. It can come after the popup has closed, but never once the shop button
  // has gone.
  Action ResetButtonAction;
};

struct ExtraWordPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<ScrollView> wordList = Bind("wordList");
  Handle<Node> placeholderText = Bind("placeholderText");
  Handle<ProgressBarController> progressBar = Attach<ProgressBarController>("progressBar");
  Handle<Node> giftHolder = Bind("gift");
  Handle<Text> giftRewardAmountText = Bind("gift/amount");
  Handle<Text> bottomInfoText = Bind("bottomInfoText");
  Handle<CanvasGroup> buttonContainer = Bind("buttonContainer");
  Handle<DevadButton> collectButton = Bind("collectButton");
  Handle<DevadButton> doubleRewardButton = Bind("doubleRewardButton");
  Handle<VideoButtonLook> doubleRewardLook = Attach<VideoButtonLook>("doubleRewardButton");
};

// The jar of extra words: the words in it, how far it is from full and what it pays. A full jar is collected here, or
// doubled for a video, and the popup stays open on the next one.
class ExtraWordPopup final : public CoinPayingPopup<ExtraWordPopupView, ExtraWordPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "ExtraWordPopup", .closeOnFadePanelClick = true};
  using CoinPayingPopup::CoinPayingPopup;

 private:
  void Initialize() override;
  void Open() override;

  void ShowRewardButtons();
  void ShowWords(const std::vector<std::string>& words);
  void OnDoubleRewardButtonClicked();
  // Pays the present jar. It may be called late, twice or after the popup has gone: the jar is paid once.
  Action Claim(int coins);
  void PlayClaimAnimation(int coins);
  void SwitchPopupToNoProgressState();

  ProgressAndRewardInfo _jar;
  // The video is the only way to collect, and does not double.
  bool _forceRewarded = false;
};

}  // namespace loramel
