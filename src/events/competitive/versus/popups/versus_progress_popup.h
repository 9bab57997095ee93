#pragma once

#include "core/popups/popup.h"
#include "events/competitive/versus/sequences/versus_effects.h"
#include "payloads/competitive.h"

namespace loramel {

struct VersusProgressPopupProperties : PopupProperties {
  // Opened by the menu after a level: it takes no taps and closes by itself.
  bool autoPlay = false;
};

struct VersusProgressPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Node> playerProfileHolder = Bind("playerProfileHolder");
  Handle<Node> opponentProfileHolder = Bind("opponentProfileHolder");
  Handle<Image> userAvatarImage = Bind("playerProfileHolder/avatar");
  Handle<Image> opponentAvatarImage = Bind("opponentProfileHolder/avatar");
  Handle<Node> progressHolder = Bind("progressHolder");
  Handle<Node> penHolder = Bind("penHolder");
  Handle<Node> bgRectTransform = Bind("background");
  Handle<Node> playerProgressBar = Bind("playerProgressBar");
  Handle<Node> opponentProgressBar = Bind("opponentProgressBar");
  Handle<Node> noInternetTextRectTransform = Bind("noInternetPlate");
  Handle<Text> userScoreText = Bind("userScoreText");
  Handle<Text> botScoreText = Bind("botScoreText");
  Handle<Text> userNameText = Bind("userNameText");
  Handle<Text> botNameText = Bind("botNameText");
  Handle<Text> noInternetText = Bind("noInternetText");
  Handle<Text> timerText = Bind("timerText");
  Handle<Node> timerHolder = Bind("timerHolder");
  Handle<Node> noInternetHolder = Bind("noInternetHolder");
  Handle<DevadButton> expandButton = Bind("expandButton");
  Handle<Node> chevron = Bind("chevron");
  Handle<Button> wholeScreenButton = Bind("wholeScreenButton");
  Handle<ParticleSystem> seamParticle = Bind("seamParticle");
  Handle<Image> playerBarShine = Bind("playerProgressBar/shine");
  Handle<Image> opponentBarShine = Bind("opponentProgressBar/shine");
};

// One size of the standings panel: what the expand button switches between.
struct VersusProgressLayout {
  float playerScale = 1;
  float opponentScale = 1;
  float penScale = 1;
  Vec2 progressPosition{0};
  Vec2 timerPosition{0};
  float bgHeight = 0;
  // The arrow at the corner points the way that a tap will take the panel.
  float chevronRotation = 0;
};

// The small standings panel of a running duel, which slides down from the top of the menu. Its bars run from the
// scores shown last time to the present ones, so that each visit shows what changed since. The panel itself enlarges
// to show the names; a tap anywhere else closes it. Opened by the menu after a level it takes no taps, and goes.
class VersusProgressPopup final : public Popup<VersusProgressPopupView, VersusProgressPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "VersusProgressPopup", .popupType = PopupType::PANEL};
  using Popup::Popup;

  static constexpr float PLAYER_PROGRESS_MIN_WIDTH = 215;
  static constexpr float PLAYER_PROGRESS_MAX_WIDTH = 790;
  static constexpr float MAIN_BG_MIN_HEIGHT = 360;
  static constexpr float MAIN_BG_MAX_HEIGHT = 471;
  static constexpr float EXPAND_DURATION = 0.35f;
  static constexpr float OPEN_CLOSE_DURATION = 0.4f;
  static constexpr float ON_SCREEN_Y = -40;
  static constexpr float AUTO_HOLD_SECONDS = 1.2f;
  static constexpr float PROGRESS_ANIM_DURATION = 0.6f;
  static constexpr float NAME_FADE_IN_DURATION = 0.15f;
  static constexpr float NAME_FADE_OUT_DURATION = 0.1f;
  static constexpr VersusProgressLayout SMALL{1, 1, 1, {0, -240}, {0, -290}, MAIN_BG_MIN_HEIGHT, -90};
  static constexpr VersusProgressLayout BIG{1.3f, 1.3f, 1.2f, {0, -271}, {0, -315}, MAIN_BG_MAX_HEIGHT, 90};

  // The player's bar and the opponent's. They split the track evenly before anybody has scored.
  static std::pair<float, float> BarWidths(int user, int bot);

  bool IsExpanded() const { return _isExpanded; }
  std::pair<int, int> DisplayedScores() const { return {_displayedUserScore, _displayedBotScore}; }

 private:
  void Initialize() override;
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override;
  void AnimateClosing(Action onComplete) override;
  void OnClosingAnimationComplete() override;
  void OnDestroy() override;

  void SubscribeToTimer();
  void RefreshTimer();
  void ShowOpponent();
  void ShowScores();
  void SetBars(int user, int bot, bool instant, Action onComplete);
  void CloseAfterHold();
  void CoverTopRow(bool covers, float height);
  Rect AreaWhenDown(float height);

  void OnExpandClicked();
  void OnWholeScreenClicked();
  void FadeNames(bool in);
  void PlayLayout(const VersusProgressLayout& layout);
  void ApplyLayout(const VersusProgressLayout& layout);

  bool _isExpanded = false;
  bool _isOffline = false;
  int _displayedUserScore = 0;
  int _displayedBotScore = 0;
  Sequence _nameFadeTween;
  Sequence _layoutSequence;
  Scope _timer;
  bool _isTimerSubscribed = false;
  bool _coversTopRow = false;
  VersusSeamParticleHelper _seamParticleHelper;
};

// Opens the standings for the menu's duel button.
class VersusProgressPopupOpener final : public VersusPopupOpener {
 public:
  void OpenProgressPopup(bool autoPlay, Action onClose) override;
};

}  // namespace loramel
