#include "events/competitive/versus/popups/versus_main_popup.h"

#include "core/clock/countdown_text.h"
#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "payloads/feedback.h"
#include "popups/rewards/box_claim_panel.h"

namespace loramel {
namespace {

// The opening swells the popup out of the dimming, and the closing shrinks it back.
constexpr float SCALE_IN_DURATION = 0.3f;
constexpr float SCALE_IN_START_SCALE = 0.8f;
constexpr float SCALE_OUT_DURATION = 0.22f;
constexpr float SCALE_OUT_END_SCALE = 0.8f;

// Two dots that wait for the opponent's name, raised to sit in the middle of the line.
constexpr std::string_view UNKNOWN_NAME = "<voffset=0.25em>....</voffset>";

VersusEventManager& Duel() { return Service<VersusEventManager>(); }

void PlaySound(SoundType sound) { Fire(VersusSoundEvent{sound}); }

int CountAt(int from, int to, float t) {
  return static_cast<int>(std::lround(Lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

}  // namespace

// The actions reach the service anew when they run: the popup may outlive a restart of the scene, never of the run.
VersusMainPopupProperties VersusInviteProperties() {
  VersusMainPopupProperties properties;
  properties.mode = VersusMainPopupMode::INVITE;
  properties.OnJoin = [] { Duel().JoinMatch(); };
  properties.OnMatchStart = [] { Duel().StartMatchTimer(); };
  properties.OnSkip = [] { Duel().SkipInviteForToday(); };
  return properties;
}

VersusMainPopupProperties VersusResultProperties() {
  VersusEventManager& duel = Duel();
  VersusMainPopupProperties properties = VersusInviteProperties();
  properties.mode = VersusMainPopupMode::RESULT;
  properties.OnClaim = [] { Duel().ClaimReward(); };
  properties.OnContinue = [] { Duel().EndAndClearMatch(); };
  properties.userWon = duel.DidUserWin();
  properties.userScore = duel.GetUserScore();
  properties.botScore = duel.GetBotScore();
  properties.bot = duel.GetCurrentBot().value_or(VersusBotData{});
  properties.rewards = duel.GetRewardItems();
  return properties;
}

float VersusMainPopup::Ratio(int a, int b) {
  const int sum = a + b;
  return sum <= 0 ? 0.5f : static_cast<float>(a) / static_cast<float>(sum);
}

std::pair<float, float> VersusMainPopup::BarWidths(float playerRatio) {
  const float r = Clamp01(playerRatio);
  const float span = PLAYER_PROGRESS_MAX_WIDTH - PLAYER_PROGRESS_MIN_WIDTH;
  return {PLAYER_PROGRESS_MIN_WIDTH + span * r, PLAYER_PROGRESS_MIN_WIDTH + span * (1 - r)};
}

void VersusMainPopup::Initialize() {
  _view.joinButton->AddListener(*this, &VersusMainPopup::OnJoinClicked);
  _view.skipButton->AddListener(*this, &VersusMainPopup::OnSkipClicked);
  _userNameWidth = _view.userNameText->GetNode().Width();
}

void VersusMainPopup::Open() {
  _joinSequence.reset();
  _resultSequence.reset();
  _view.opponentQuestionMarkText->GetNode().SetScale(1);
  if (_properties.mode == VersusMainPopupMode::RESULT) {
    ShowResult();
  } else {
    ShowInvite(false);
  }
}

void VersusMainPopup::AnimateOpening(Action onComplete) {
  for (const auto& particles : _view.headerParticles) {
    particles->Clear();
    particles->Play();
  }
  Node& root = *_view.root;
  CanvasGroup& group = *_view.canvasGroup;
  root.SetScale(SCALE_IN_START_SCALE);
  group.SetAlpha(0);
  Sequence(Phase())
      .Insert(0, root.ScaleTo(1, SCALE_IN_DURATION).With(Ease::OUT_BACK))
      .Insert(0, group.Fade(1, SCALE_IN_DURATION))
      .OnComplete(std::move(onComplete));
}

void VersusMainPopup::OnOpeningAnimationComplete() {
  if (_properties.mode != VersusMainPopupMode::RESULT) return;
  if (_fillStartUserScore == _properties.userScore && _fillStartBotScore == _properties.botScore) {
    PlayResultSequence();
  } else {
    PlayScoreFill();
  }
}

// The shows are dropped at the next opening, not here: the join show closes the popup from its own last step.
void VersusMainPopup::Close() {
  for (const auto& particles : _view.headerParticles) particles->StopAndClear();
  for (ParticleSystem* confetti : {_view.winConfettiLeft.Get(), _view.winConfettiRight.Get()}) {
    confetti->StopAndClear();
    confetti->GetNode().SetActive(false);
  }
  _view.giftBoxItem->SetBalloonEnabled(false);
}

void VersusMainPopup::AnimateClosing(Action onComplete) {
  Node& root = *_view.root;
  CanvasGroup& group = *_view.canvasGroup;
  root.SetScale(1);
  group.SetAlpha(1);
  Sequence(Phase())
      .Insert(0, root.ScaleTo(SCALE_OUT_END_SCALE, SCALE_OUT_DURATION).With(Ease::IN_BACK))
      .Insert(0, group.Fade(0, SCALE_OUT_DURATION).With(Ease::IN_BACK))
      .OnComplete(std::move(onComplete));
}

// Both contents start from the same arena, the players on their sides with their pens, which the shows then move. The
// result keeps its headline, bars and prize hidden until they play, and the invitation has none of them.
void VersusMainPopup::ResetArena(VersusMainPopupMode mode) {
  const bool isResult = mode == VersusMainPopupMode::RESULT;
  _view.inviteRoot->SetActive(!isResult);
  _view.resultRoot->SetActive(isResult);
  _view.opponentReel->StopAndReset();
  ShowPlayer();

  _view.opponentFoundText->GetNode().SetActive(false);
  Text& headline = *_view.headlineText;
  headline.GetNode().SetActive(isResult);
  headline.SetAlpha(0);
  for (Image* pen : {_view.redPenImage.Get(), _view.bluePenImage.Get()}) {
    pen->GetNode().SetActive(true);
    pen->SetAlpha(1);
  }
  _view.centerGiftBox->SetActive(isResult && _properties.userWon);
  _view.centerGiftBox->SetScale(0);
  for (Node* side : {_view.userSideRect.Get(), _view.opponentSideRect.Get()}) side->SetScale(1);
  for (Image* overlay : {_view.userSideOverlay.Get(), _view.opponentSideOverlay.Get()}) overlay->SetAlpha(0);
  for (ParticleSystem* confetti : {_view.winConfettiLeft.Get(), _view.winConfettiRight.Get()}) confetti->StopAndClear();

  _view.infoTextSmall->GetNode().SetActive(!isResult);
  _view.infoTextSmall->SetAlpha(1);
  _view.infoTextBig->GetNode().SetActive(false);
  _view.progressBarsCanvasGroup->GetNode().SetActive(isResult);
  _view.progressBarsCanvasGroup->SetAlpha(1);
  for (Image* effect : {_view.playerBarShine.Get(), _view.opponentBarShine.Get(), _view.playerClashGlow.Get(),
                        _view.opponentClashGlow.Get()}) {
    VersusBarShineHelper::Hide(*effect);
  }
  _view.timerCanvasGroup->SetAlpha(1);
  _view.bottomInfoText->GetNode().SetActive(true);
  _view.bottomInfoText->SetAlpha(1);
}

void VersusMainPopup::ShowInvite(bool isDuelAgain) {
  ResetArena(VersusMainPopupMode::INVITE);
  _view.inviteButtonsCanvasGroup->SetAlpha(1);
  _view.mainBgRectTransform->SetHeight(MAIN_BG_MIN_HEIGHT);
  _view.botNameText->SetMarkup(true);
  _view.botNameText->SetText(UNKNOWN_NAME);
  ShowOpponentKnown(false);

  const int minutes = Duel().GetMatchDurationMinutes();
  _view.bottomInfoText->SetText(
      Localize("wordDuelDescriptionText", fmt::format("<color=#{0}>{1}</color>", DURATION_HIGHLIGHT_HEX, minutes)));
  _view.timerText->SetText(ToCounterFormatWithTag(TimeSpan::FromMinutes(minutes)));

  _view.joinButton->text->SetKey(isDuelAgain ? "wordDuelDuelAgainButtonText" : "buttonStartText");
  _view.skipButton->text->SetKey("skipButtonText");
  _view.joinButton->SetInteractable(true);
  _view.skipButton->SetInteractable(true);

  _view.giftBoxItem->Initialize(Duel().GetRewardInfo());
  _view.giftBoxItem->SetBalloonEnabled(true);
}

void VersusMainPopup::ShowResult() {
  ResetArena(VersusMainPopupMode::RESULT);
  _view.botNameText->SetMarkup(false);
  _view.botNameText->SetText(_properties.bot.userName);
  _view.botAvatarImage->SetSprite(Service<ProfileAvatarManager>().GetBotAvatar(_properties.bot.avatarId));
  ShowOpponentKnown(true);

  const VersusEventManager& duel = Duel();
  _fillStartUserScore = duel.GetLastSeenUserScore();
  _fillStartBotScore = duel.GetLastSeenBotScore();
  SetScores(_fillStartUserScore, _fillStartBotScore);
  _view.playerProgressBar->SetActive(true);
  _view.opponentProgressBar->SetActive(true);
  SetBars(Ratio(_fillStartUserScore, _fillStartBotScore));

  const bool won = _properties.userWon;
  if (won) {
    const bool filled = _fillStartUserScore == _properties.userScore && _fillStartBotScore == _properties.botScore;
    Delay(Phase(), filled ? VICTORY_SOUND_DELAY - PROGRESS_FILL_DURATION : VICTORY_SOUND_DELAY,
          [] { PlaySound(SoundType::PVP_VICTORY); });
  }
  _view.headlineText->SetKey(won ? "wordDuelYouWinText" : "wordDuelYouLoseText");
  _view.timerText->SetKey("buttonFinishedText");
  _view.bottomInfoText->SetKey(won ? "wordDuelYouWinSubText" : "wordDuelYouLoseSubText");
  _view.giftBoxItem->SetBalloonEnabled(false);

  DevadButton& claim = *_view.claimButton;
  claim.SetInteractable(false);
  claim.text->SetKey(won ? "claimText" : "buttonContinueText");
  claim.RemoveAllListeners();
  claim.AddListener(*this, won ? &VersusMainPopup::OnClaimClicked : &VersusMainPopup::OnContinueClicked);
  _view.resultButtonCanvasGroup->SetAlpha(0);
  claim.GetNode().SetScale(0);

  // Settled before any tap, so that closing the popup or the game now loses nothing and cannot pay twice.
  Invoke(won ? _properties.OnClaim : _properties.OnContinue);
}

void VersusMainPopup::ShowPlayer() {
  _view.userNameText->SetText(PlayerPrefsManager::GetString(PlayerPrefKeys::PROFILE_NAME));
  _view.userAvatarImage->SetSprite(Service<ProfileAvatarManager>().GetCurrentProfilePictureAvatar());
  FitUserName();
}

// The name is centred under the picture. One that is wider keeps its outer edge where a centred one would end and
// grows towards the "VS"; beyond that room it ends in an ellipsis, at the size of the opponent's name.
void VersusMainPopup::FitUserName() {
  Text& name = *_view.userNameText;
  const float wish = name.Measure(X_AXIS).preferred;
  const float width = std::clamp(wish, _userNameWidth, _userNameWidth + USER_NAME_ROOM_TOWARDS_VS);
  name.GetNode().SetWidth(width);
  name.GetNode().SetX(_view.userSideRect->Position().x + (width - _userNameWidth) / 2);
}

void VersusMainPopup::ShowOpponentKnown(bool known) {
  _view.opponentQuestionMarkText->KillTweens();
  _view.opponentQuestionMarkText->SetAlpha(known ? 0 : 1);
  _view.botAvatarImage->KillTweens();
  _view.botAvatarImage->SetAlpha(known ? 1 : 0);
}

void VersusMainPopup::SetBars(float playerRatio) {
  const auto [player, opponent] = BarWidths(playerRatio);
  _view.playerProgressBar->SetWidth(player);
  _view.opponentProgressBar->SetWidth(opponent);
}

void VersusMainPopup::SetScores(int user, int bot) {
  _view.userScoreText->SetNumber(user);
  _view.botScoreText->SetNumber(bot);
}

void VersusMainPopup::OnJoinClicked() {
  _view.joinButton->SetInteractable(false);
  _view.skipButton->SetInteractable(false);
  _view.giftBoxItem->SetBalloonEnabled(false);
  Invoke(_properties.OnJoin);
  const std::optional<VersusBotData> bot = Duel().GetCurrentBot();
  // Without an opponent there is nothing to reveal; the match, if any, runs on.
  if (!bot) return ClosePopup();

  _joinSequence.emplace(VersusJoinSequenceProperties{
      .inviteButtonsCanvasGroup = _view.inviteButtonsCanvasGroup,
      .timerCanvasGroup = _view.timerCanvasGroup,
      .bottomInfoText = _view.bottomInfoText,
      .infoTextSmall = _view.infoTextSmall,
      .infoTextBig = _view.infoTextBig,
      .opponentFoundText = _view.opponentFoundText,
      .headlineText = _view.headlineText,
      .botNameText = _view.botNameText,
      .userScoreText = _view.userScoreText,
      .botScoreText = _view.botScoreText,
      .mainBgRect = _view.mainBgRectTransform,
      .bgMinHeight = MAIN_BG_MIN_HEIGHT,
      .bgMaxHeight = MAIN_BG_MAX_HEIGHT,
      .redPenRect = _view.redPenRect,
      .bluePenRect = _view.bluePenRect,
      .progressBarsCanvasGroup = _view.progressBarsCanvasGroup,
      .playerProgressBar = _view.playerProgressBar,
      .opponentProgressBar = _view.opponentProgressBar,
      .progressMinWidth = PLAYER_PROGRESS_MIN_WIDTH,
      .progressClashWidth = PROGRESS_CLASH_WIDTH,
      .playerBarShine = _view.playerBarShine,
      .opponentBarShine = _view.opponentBarShine,
      .playerClashGlow = _view.playerClashGlow,
      .opponentClashGlow = _view.opponentClashGlow,
      .clashParticle = _view.clashParticle,
      .reel = _view.opponentReel,
      .opponentQuestionMark = _view.opponentQuestionMarkText->GetNode(),
      .botAvatarId = bot->avatarId,
      .botName = bot->userName,
      .findingText = Localize("wordDuelWorthyOpponentText"),
      .opponentFoundLabel = Localize("wordDuelOpponentFoundText"),
      .startingText = Localize("wordDuelStartingText"),
  });
  _joinSequence->Prepare()
      .OnComplete(Phase().WhileAlive([this] {
        Invoke(_properties.OnMatchStart);
        ClosePopup();
      }))
      .PlayPhaseA();
}

void VersusMainPopup::OnSkipClicked() {
  _view.joinButton->SetInteractable(false);
  _view.skipButton->SetInteractable(false);
  Invoke(_properties.OnSkip);
  ClosePopup();
}

void VersusMainPopup::OnClaimClicked() {
  _view.claimButton->SetInteractable(false);
  FadeOverlaysOut();
  _view.centerGiftBox->SetActive(false);
  OpenPopup<BoxClaimPanel>({.giftBoxRectTransform = _view.boxClaimOriginRectTransform,
                            .rewards = _properties.rewards,
                            .boxClaimAnimationType = BoxClaimAnimationType::SCALE},
                           Phase().WhileAlive([this] {
                             if (Duel().IsEventAvailable()) {
                               TurnToInvite();
                             } else {
                               ClosePopup();
                             }
                           }));
}

void VersusMainPopup::OnContinueClicked() {
  _view.claimButton->SetInteractable(false);
  if (!Duel().IsEventAvailable()) return ClosePopup();
  FadeOverlaysOut();
  TurnToInvite();
}

void VersusMainPopup::FadeOverlaysOut() {
  _view.userSideOverlay->Fade(0, INVITE_TRANSITION_FADE_DURATION);
  _view.opponentSideOverlay->Fade(0, INVITE_TRANSITION_FADE_DURATION);
}

void VersusMainPopup::PlayScoreFill() {
  const int fromUser = _fillStartUserScore;
  const int fromBot = _fillStartBotScore;
  const int toUser = _properties.userScore;
  const int toBot = _properties.botScore;
  const float fromRatio = Ratio(fromUser, fromBot);
  const float toRatio = Ratio(toUser, toBot);

  Node& player = *_view.playerProgressBar;
  Node& opponent = *_view.opponentProgressBar;
  ParticleSystem& seam = *_view.seamParticle;
  _seamParticleHelper.Play(seam, player, opponent);
  const int userGain = toUser - fromUser;
  const int botGain = toBot - fromBot;
  for (const auto& [shine, gains] : {std::pair{_view.playerBarShine.Get(), userGain > botGain},
                                     std::pair{_view.opponentBarShine.Get(), botGain > userGain}}) {
    if (gains) {
      VersusBarShineHelper::Flash(*shine);
    } else {
      VersusBarShineHelper::Hide(*shine);
    }
  }
  PlaySound(SoundType::PVP_BAR_INCREASE);

  TweenValue(player, 0.0f, 1.0f, PROGRESS_FILL_DURATION,
             [=, this](float t) {
               SetBars(Lerp(fromRatio, toRatio, t));
               SetScores(CountAt(fromUser, toUser, t), CountAt(fromBot, toBot, t));
               _seamParticleHelper.Follow(*_view.seamParticle, *_view.playerProgressBar, *_view.opponentProgressBar);
             })
      .With(Ease::LINEAR)
      .OwnedBy(Phase())
      .OnComplete([this] {
        _seamParticleHelper.Stop(*_view.seamParticle);
        VersusBarShineHelper::Hide(*_view.playerBarShine);
        VersusBarShineHelper::Hide(*_view.opponentBarShine);
        PlayResultSequence();
      });
}

void VersusMainPopup::PlayResultSequence() {
  const bool won = _properties.userWon;
  _resultSequence.emplace(VersusResultSequenceProperties{
      .userWon = won,
      .loserOverlayAlpha = LOSER_OVERLAY_ALPHA,
      .redPenImage = _view.redPenImage,
      .bluePenImage = _view.bluePenImage,
      .centerGiftBox = _view.centerGiftBox,
      .winnerSideRect = won ? _view.userSideRect : _view.opponentSideRect,
      .loserSideRect = won ? _view.opponentSideRect : _view.userSideRect,
      .loserSideOverlay = won ? _view.opponentSideOverlay : _view.userSideOverlay,
      .headlineText = _view.headlineText,
      .resultButtonCanvasGroup = _view.resultButtonCanvasGroup,
      .buttonRect = _view.claimButton->GetNode(),
      .confettiLeft = _view.winConfettiLeft,
      .confettiRight = _view.winConfettiRight,
  });
  _resultSequence->Prepare().OnComplete(Phase().WhileAlive([this] { _view.claimButton->SetInteractable(true); }));
  _resultSequence->Animate();
}

void VersusMainPopup::TurnToInvite() {
  _view.claimButton->SetInteractable(false);
  const bool won = _properties.userWon;
  const float fade = INVITE_TRANSITION_FADE_DURATION;
  Text& question = *_view.opponentQuestionMarkText;
  question.GetNode().SetScale(QUESTION_POP_FROM_SCALE);
  const Sequence leaving = Sequence(Phase())
                               .Insert(0, _view.botAvatarImage->Fade(0, fade))
                               .Insert(0, question.Fade(1, fade))
                               .Insert(0, question.GetNode().ScaleTo(1, QUESTION_POP_DURATION).With(Ease::OUT_BACK))
                               .Insert(0, _view.headlineText->Fade(0, fade))
                               .Insert(0, _view.progressBarsCanvasGroup->Fade(0, fade))
                               .Insert(0, _view.userSideRect->ScaleTo(1, fade))
                               .Insert(0, _view.opponentSideRect->ScaleTo(1, fade))
                               .Insert(0, _view.resultButtonCanvasGroup->Fade(0, fade));
  if (won) leaving.Insert(0, _view.centerGiftBox->ScaleTo(0, fade).With(Ease::IN_BACK));

  leaving.CallAt(fade, [this, won, fade] {
    Fire<VersusLightHapticEvent>();
    ShowInvite(true);
    CanvasGroup& buttons = *_view.inviteButtonsCanvasGroup;
    buttons.SetAlpha(0);
    _view.joinButton->SetInteractable(false);
    _view.skipButton->SetInteractable(false);
    Node& join = _view.joinButton->GetNode();
    Node& skip = _view.skipButton->GetNode();
    join.SetScale(BUTTON_POP_FROM_SCALE);
    skip.SetScale(BUTTON_POP_FROM_SCALE);
    const Sequence arriving = Sequence(Phase())
                                  .Insert(0, join.ScaleTo(1, BUTTON_POP_DURATION).With(Ease::OUT_BACK))
                                  .Insert(BUTTON_POP_STAGGER, skip.ScaleTo(1, BUTTON_POP_DURATION).With(Ease::OUT_BACK))
                                  .Insert(0, buttons.Fade(1, fade))
                                  .CallAt(fade, [this] {
                                    _view.joinButton->SetInteractable(true);
                                    _view.skipButton->SetInteractable(true);
                                  });
    if (won) {
      for (Image* pen : {_view.redPenImage.Get(), _view.bluePenImage.Get()}) {
        pen->SetAlpha(0);
        arriving.Insert(0, pen->Fade(1, fade));
      }
    }
  });
}

}  // namespace loramel
