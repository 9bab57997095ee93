#pragma once

#include "core/popups/popup.h"
#include "events/competitive/versus/popups/versus_arena.h"
#include "events/competitive/versus/popups/versus_gift_box_item.h"
#include "events/competitive/versus/popups/versus_score_fill.h"
#include "events/competitive/versus/sequences/versus_join_sequence.h"
#include "events/competitive/versus/sequences/versus_result_sequence.h"
#include "events/competitive/versus/versus_bot_data.h"

namespace loramel {

enum class VersusMainPopupMode { INVITE, RESULT };

struct VersusMainPopupProperties : PopupProperties {
  VersusMainPopupMode mode = VersusMainPopupMode::INVITE;
  // The match exists, with its opponent, once this has run.
  Action OnJoin;
  // When the join show has ended: the match's time counts from then.
  Action OnMatchStart;
  Action OnSkip;
  // The result pays and clears the match through one of these two as soon as it is shown.
  Action OnClaim;
  Action OnContinue;
  bool userWon = false;
  int userScore = 0;
  int botScore = 0;
  // A copy, since the match and its opponent are cleared while the result is still on screen.
  VersusBotData bot;
  Rewards rewards;
};

struct VersusMainPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Node> inviteRoot = Bind("inviteRoot");
  Handle<Node> resultRoot = Bind("resultRoot");
  Handle<DevadButton> joinButton = Bind("joinButton");
  Handle<DevadButton> skipButton = Bind("skipButton");
  Handle<DevadButton> claimButton = Bind("claimButton");
  Handle<VersusGiftBoxItem> giftBoxItem = Attach<VersusGiftBoxItem>("giftBoxItem");
  Handle<Text> userScoreText = Bind("userScoreText");
  Handle<Text> botScoreText = Bind("botScoreText");
  Handle<Text> userNameText = Bind("userNameText");
  Handle<Text> botNameText = Bind("botNameText");
  Handle<Image> botAvatarImage = Bind("botAvatarImage");
  Handle<Text> opponentQuestionMarkText = Bind("opponentQuestionMarkText");
  Handle<VersusOpponentReelController> opponentReel = Attach<VersusOpponentReelController>("opponentReel");
  Handle<Image> userAvatarImage = Bind("userAvatarImage");
  Handle<Text> opponentFoundText = Bind("opponentFoundText");
  Handle<Text> timerText = Bind("timer/label");
  Handle<Text> bottomInfoText = Bind("bottomInfoText");
  Handle<Text> headlineText = Bind("headlineText");
  Handle<Node> playerProgressBar = Bind("playerProgressBar");
  Handle<Node> opponentProgressBar = Bind("opponentProgressBar");
  Handle<Node> penHolder = Bind("penHolder");
  Handle<Node> centerGiftBox = Bind("centerGiftBox");
  Handle<CanvasGroup> infoTextSmall = Bind("infoTextSmall");
  Handle<CanvasGroup> infoTextBig = Bind("infoTextBig");
  Handle<Node> boxClaimOriginRectTransform = Bind("centerGiftBox");
  Handle<CanvasGroup> inviteButtonsCanvasGroup = Bind("inviteButtons");
  Handle<CanvasGroup> resultButtonCanvasGroup = Bind("resultButtons");
  Handle<Node> mainBgRectTransform = Bind("mainBg");
  Handle<Node> redPenRect = Bind("redPen");
  Handle<Node> bluePenRect = Bind("bluePen");
  Handle<CanvasGroup> progressBarsCanvasGroup = Bind("progressBars");
  Handle<CanvasGroup> timerCanvasGroup = Bind("timer");
  Handle<ParticleSystem> seamParticle = Bind("seamParticle");
  Handle<ParticleSystem> clashParticle = Bind("clashParticle");
  std::vector<Handle<ParticleSystem>> headerParticles = BindChildren<ParticleSystem>("headerParticles");
  Handle<Image> playerBarShine = Bind("playerProgressBar/shine");
  Handle<Image> opponentBarShine = Bind("opponentProgressBar/shine");
  Handle<Image> playerClashGlow = Bind("playerProgressBar/clashGlow");
  Handle<Image> opponentClashGlow = Bind("opponentProgressBar/clashGlow");
  Handle<Image> userSideOverlay = Bind("userSide/overlay");
  Handle<Image> opponentSideOverlay = Bind("opponentSide/overlay");
  Handle<Node> userSideRect = Bind("userSide");
  Handle<Node> opponentSideRect = Bind("opponentSide");
  Handle<ParticleSystem> winConfettiLeft = Bind("winConfettiLeft");
  Handle<ParticleSystem> winConfettiRight = Bind("winConfettiRight");
  Handle<Image> redPenImage = Bind("redPen");
  Handle<Image> bluePenImage = Bind("bluePen");
};

// The word duel's big popup. As an invitation it shows the two players and the prize, and a join finds the opponent
// on the reel and starts the match. As a result it settles the match the moment it is shown, then fills the bars to
// the final scores and crowns the winner; when the duel is still on, it turns into a new invitation.
class VersusMainPopup final : public Popup<VersusMainPopupView, VersusMainPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "VersusMainPopup"};
  using Popup::Popup;

  static constexpr float MAIN_BG_MIN_HEIGHT = 620;
  static constexpr float MAIN_BG_MAX_HEIGHT = 875;
  static constexpr float PLAYER_PROGRESS_MIN_WIDTH = 105;
  static constexpr float PLAYER_PROGRESS_MAX_WIDTH = 895;
  // Where the join show's bars meet: each takes half of the track.
  static constexpr float PROGRESS_CLASH_WIDTH = PLAYER_PROGRESS_MAX_WIDTH / 2;
  static constexpr float INVITE_TRANSITION_FADE_DURATION = 0.25f;
  static constexpr float LOSER_OVERLAY_ALPHA = 0.5f;
  static constexpr std::string_view DURATION_HIGHLIGHT_HEX = "F2AA1D";
  static constexpr float PROGRESS_FILL_DURATION = 0.6f;
  static constexpr float BUTTON_POP_FROM_SCALE = 0.8f;
  static constexpr float BUTTON_POP_DURATION = 0.3f;
  static constexpr float BUTTON_POP_STAGGER = 0.06f;
  static constexpr float QUESTION_POP_FROM_SCALE = 0.5f;
  static constexpr float QUESTION_POP_DURATION = 0.3f;
  static constexpr float VICTORY_SOUND_DELAY = 1;

  // a / (a + b), and an even split before anybody has scored.
  static float Ratio(int a, int b);
  // The player's bar and the opponent's, which share the track between them.
  static std::pair<float, float> BarWidths(float playerRatio);

 private:
  void Initialize() override;
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override;
  void Close() override;
  void AnimateClosing(Action onComplete) override;

  void ShowInvite(bool isDuelAgain);
  void ShowResult();

  void OnJoinClicked();
  void OnSkipClicked();
  void OnClaimClicked();
  void OnContinueClicked();

  void PlayScoreFill();
  void PlayResultSequence();
  void TurnToInvite();
  void FadeOverlaysOut();

  std::optional<VersusJoinSequence> _joinSequence;
  std::optional<VersusResultSequence> _resultSequence;
  VersusScores FinalScores() const { return {_properties.userScore, _properties.botScore}; }

  // Where the result's bars and numbers start: the scores that the player saw last.
  VersusScores _fillStart;
  std::optional<VersusArena> _arena;
  std::optional<VersusScoreFill> _scoreFill;
};

// The invitation, with the duel's own actions, as a level offers it.
VersusMainPopupProperties VersusInviteProperties();
// The result of the match whose time is over, with a copy of its opponent.
VersusMainPopupProperties VersusResultProperties();

}  // namespace loramel
