/*
 * Runs the duel's popup through its two faces, the invitation and the result, over one set of
 * elements. Open lays out the face that the mode names. Joining plays the join show, then starts
 * the match clock and closes; skipping closes at once. The result begins at the scores last seen,
 * fills up to the final ones if they differ, plays the winner's show and only then takes a tap,
 * which leads to a new invitation or closes the popup. ShowResult settles the match while it lays
 * out the face, so the later steps work from values copied into the properties.
 */
#include "events/competitive/versus/popups/versus_main_popup.h"

#include "core/clock/countdown_text.h"
#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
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

// The join show drives the popup's own elements, and stops the reel on the opponent who has just been found.
VersusJoinSequenceProperties JoinShowOf(const VersusMainPopupView& view, const VersusBotData& bot) {
  using Popup = VersusMainPopup;
  return {
      .inviteButtonsCanvasGroup = view.inviteButtonsCanvasGroup,
      .timerCanvasGroup = view.timerCanvasGroup,
      .bottomInfoText = view.bottomInfoText,
      .infoTextSmall = view.infoTextSmall,
      .infoTextBig = view.infoTextBig,
      .opponentFoundText = view.opponentFoundText,
      .headlineText = view.headlineText,
      .botNameText = view.botNameText,
      .userScoreText = view.userScoreText,
      .botScoreText = view.botScoreText,
      .mainBgRect = view.mainBgRectTransform,
      .bgMinHeight = Popup::MAIN_BG_MIN_HEIGHT,
      .bgMaxHeight = Popup::MAIN_BG_MAX_HEIGHT,
      .redPenRect = view.redPenRect,
      .bluePenRect = view.bluePenRect,
      .progressBarsCanvasGroup = view.progressBarsCanvasGroup,
      .playerProgressBar = view.playerProgressBar,
      .opponentProgressBar = view.opponentProgressBar,
      .progressMinWidth = Popup::PLAYER_PROGRESS_MIN_WIDTH,
      .progressClashWidth = Popup::PROGRESS_CLASH_WIDTH,
      .playerBarShine = view.playerBarShine,
      .opponentBarShine = view.opponentBarShine,
      .playerClashGlow = view.playerClashGlow,
      .opponentClashGlow = view.opponentClashGlow,
      .clashParticle = view.clashParticle,
      .reel = view.opponentReel,
      .opponentQuestionMark = view.opponentQuestionMarkText->GetNode(),
      .botAvatarId = bot.avatarId,
      .botName = bot.userName,
      .findingText = Localize("wordDuelWorthyOpponentText"),
      .opponentFoundLabel = Localize("wordDuelOpponentFoundText"),
      .startingText = Localize("wordDuelStartingText"),
  };
}

// The result show crowns the winner's side and dims the loser's.
VersusResultSequenceProperties ResultShowOf(const VersusMainPopupView& view, bool won) {
  // The sides are chosen here, so the show itself need not know who sits where: with `won` false
  // the opponent's side is the winner's, and the overlay that darkens is the player's.
  return {
      .userWon = won,
      .loserOverlayAlpha = VersusMainPopup::LOSER_OVERLAY_ALPHA,
      .redPenImage = view.redPenImage,
      .bluePenImage = view.bluePenImage,
      .centerGiftBox = view.centerGiftBox,
      .winnerSideRect = won ? view.userSideRect : view.opponentSideRect,
      .loserSideRect = won ? view.opponentSideRect : view.userSideRect,
      .loserSideOverlay = won ? view.opponentSideOverlay : view.userSideOverlay,
      .headlineText = view.headlineText,
      .resultButtonCanvasGroup = view.resultButtonCanvasGroup,
      .buttonRect = view.claimButton->GetNode(),
      .confettiLeft = view.winConfettiLeft,
      .confettiRight = view.winConfettiRight,
  };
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
  // The result starts from the invitation's actions because the same popup can turn into an
  // invitation afterwards, and its join and skip buttons then need them.
  VersusMainPopupProperties properties = VersusInviteProperties();
  properties.mode = VersusMainPopupMode::RESULT;
  properties.OnClaim = [] { Duel().ClaimReward(); };
  properties.OnContinue = [] { Duel().EndAndClearMatch(); };
  // Scores, opponent and rewards are copied now. The claim and continue actions settle the match
  // as soon as the result is laid out, while the shows and the claim panel need these values
  // later.
  properties.userWon = duel.DidUserWin();
  properties.userScore = duel.GetUserScore();
  properties.botScore = duel.GetBotScore();
  properties.bot = duel.GetCurrentBot().value_or(VersusBotData{});
  properties.rewards = duel.GetRewardItems();
  return properties;
}

// The share of `a` in the total: 3 against 1 gives 0.75. With no points on either side the bars
// meet in the middle at 0.5, which also avoids a division by zero.
float VersusMainPopup::Ratio(int a, int b) {
  // The opponent's score may be the largest int.
  const int64_t sum = int64_t{a} + b;
  return sum <= 0 ? 0.5f : static_cast<float>(a) / static_cast<float>(sum);
}

// Each bar keeps the minimum width and gets its share of the span on top, so the two widths always
// add up to the minimum plus the maximum. A ratio of 0.75 gives the player three quarters of the
// span and the opponent one quarter; ratios outside 0 to 1 are clamped.
std::pair<float, float> VersusMainPopup::BarWidths(float playerRatio) {
  const float r = Clamp01(playerRatio);
  const float span = PLAYER_PROGRESS_MAX_WIDTH - PLAYER_PROGRESS_MIN_WIDTH;
  return {PLAYER_PROGRESS_MIN_WIDTH + span * r, PLAYER_PROGRESS_MIN_WIDTH + span * (1 - r)};
}

void VersusMainPopup::Initialize() {
  _view.joinButton->AddListener(*this, &VersusMainPopup::OnJoinClicked);
  _view.skipButton->AddListener(*this, &VersusMainPopup::OnSkipClicked);
  // The arena comes first, since the score fill is built on it. It also notes the width of the
  // player's name, so it must exist before anything resizes that name.
  _arena.emplace(_view);
  _scoreFill.emplace(_view, *_arena);
}

void VersusMainPopup::Open() {
  // Shows left from the previous opening go before the elements are laid out again.
  _joinSequence.reset();
  _resultSequence.reset();
  // TurnToInvite shrinks the question mark before it pops, and the arena's reset does not touch
  // its scale, so a popup closed halfway through that is put right here.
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
  // Equal scores leave the bars nothing to do, so the winner's show starts at once. If the player
  // last saw 12 to 9 and it ended 15 to 9, the fill runs first and starts that show when it is
  // done.
  if (_fillStart == FinalScores()) {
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
  // The closing starts from full size and opacity, whatever an unfinished opening has left.
  root.SetScale(1);
  group.SetAlpha(1);
  Sequence(Phase())
      .Insert(0, root.ScaleTo(SCALE_OUT_END_SCALE, SCALE_OUT_DURATION).With(Ease::IN_BACK))
      .Insert(0, group.Fade(0, SCALE_OUT_DURATION).With(Ease::IN_BACK))
      .OnComplete(std::move(onComplete));
}

// Lays out the invitation from scratch, both at an opening and after a result. `isDuelAgain`
// changes only the label of the join button; TurnToInvite adds the entrance of the buttons itself.
void VersusMainPopup::ShowInvite(bool isDuelAgain) {
  _arena->Reset(/*isResult=*/false, /*won=*/false);
  _view.inviteButtonsCanvasGroup->SetAlpha(1);
  _view.mainBgRectTransform->SetHeight(MAIN_BG_MIN_HEIGHT);
  // The waiting dots carry a tag, so markup must be on. ShowResult turns it off again, so that a
  // name containing angle brackets appears as written.
  _view.botNameText->SetMarkup(true);
  _view.botNameText->SetText(UNKNOWN_NAME);
  _arena->ShowOpponentKnown(false);

  const int minutes = Duel().GetMatchDurationMinutes();
  _view.bottomInfoText->SetText(LocalizeCount("wordDuelDescriptionText", minutes,
                                              fmt::format("<color=#{0}>{1}</color>", DURATION_HIGHLIGHT_HEX, minutes)));
  // No match runs yet, so the timer shows the whole length of one, the same minutes that the
  // description names.
  _view.timerText->SetText(ToCounterFormatWithTag(TimeSpan::FromMinutes(minutes)));

  _view.joinButton->text->SetKey(isDuelAgain ? "wordDuelDuelAgainButtonText" : "buttonStartText");
  _view.skipButton->text->SetKey("skipButtonText");
  _view.joinButton->SetInteractable(true);
  _view.skipButton->SetInteractable(true);

  // Initialize shuts the balloon and sets its content, so it comes before taps are let through.
  _view.giftBoxItem->Initialize(Duel().GetRewardInfo());
  _view.giftBoxItem->SetBalloonEnabled(true);
}

// Lays out the result as the player last saw the duel, with the headline, prize and button still
// hidden for the shows to bring in. The match is settled as the last step, after everything that
// is read from the manager here.
void VersusMainPopup::ShowResult() {
  _arena->Reset(/*isResult=*/true, _properties.userWon);
  _view.botNameText->SetMarkup(false);
  _view.botNameText->SetText(_properties.bot.userName);
  _view.botAvatarImage->SetSprite(Service<ProfileAvatarManager>().GetBotAvatar(_properties.bot.avatarId));
  _arena->ShowOpponentKnown(true);

  const VersusEventManager& duel = Duel();
  // These are the scores from the player's last look, not the final ones;
  // OnOpeningAnimationComplete compares the two to decide whether the bars have to move.
  _fillStart = {duel.GetLastSeenUserScore(), duel.GetLastSeenBotScore()};
  _arena->SetScores(_fillStart.user, _fillStart.bot);
  _view.playerProgressBar->SetActive(true);
  _view.opponentProgressBar->SetActive(true);
  _arena->SetBars(Ratio(_fillStart.user, _fillStart.bot));

  const bool won = _properties.userWon;
  if (won) {
    // The delay allows for the score fill. When the scores have not changed there is no fill, so
    // its duration is taken off and the sound still meets the winner's show.
    Delay(Phase(), _fillStart == FinalScores() ? VICTORY_SOUND_DELAY - PROGRESS_FILL_DURATION : VICTORY_SOUND_DELAY,
          [] { PlaySound(SoundType::PVP_VICTORY); });
  }
  _view.headlineText->SetKey(won ? "wordDuelYouWinText" : "wordDuelYouLoseText");
  _view.timerText->SetKey("buttonFinishedText");
  _view.bottomInfoText->SetKey(won ? "wordDuelYouWinSubText" : "wordDuelYouLoseSubText");
  _view.giftBoxItem->SetBalloonEnabled(false);

  DevadButton& claim = *_view.claimButton;
  // The button stays locked until the result show completes in PlayResultSequence, so that a tap
  // cannot cut into the fill or the show.
  claim.SetInteractable(false);
  claim.text->SetKey(won ? "claimText" : "buttonContinueText");
  // One button serves both outcomes and every opening, so earlier listeners must go, or a tap
  // would run an old handler as well.
  claim.RemoveAllListeners();
  claim.AddListener(*this, won ? &VersusMainPopup::OnClaimClicked : &VersusMainPopup::OnContinueClicked);
  _view.resultButtonCanvasGroup->SetAlpha(0);
  claim.GetNode().SetScale(0);

  // Settled before any tap, so that closing the popup or the game now loses nothing and cannot pay twice.
  Invoke(won ? _properties.OnClaim : _properties.OnContinue);
}

void VersusMainPopup::OnJoinClicked() {
  // Both buttons lock before the match is joined, so that a second tap can neither join again nor
  // skip a match that has begun.
  _view.joinButton->SetInteractable(false);
  _view.skipButton->SetInteractable(false);
  _view.giftBoxItem->SetBalloonEnabled(false);
  Invoke(_properties.OnJoin);
  // The opponent is asked for only after the join action has run, and is kept as a copy for
  // building the show.
  const std::optional<VersusBotData> bot = Duel().GetCurrentBot();
  // Without an opponent there is nothing to reveal; the match, if any, runs on.
  if (!bot) return ClosePopup();

  // The show lives in a member because it plays on after this method returns. The match clock
  // starts in its completion callback, so the time spent on the reveal is not taken from the
  // match.
  _joinSequence.emplace(JoinShowOf(_view, *bot));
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

// The reward has already been settled in ShowResult, so this only presents the copied rewards. The
// gift in the middle is switched off because the claim panel shows a box of its own.
void VersusMainPopup::OnClaimClicked() {
  _view.claimButton->SetInteractable(false);
  FadeOverlaysOut();
  _view.centerGiftBox->SetActive(false);
  OpenPopup<BoxClaimPanel>({.giftBoxRectTransform = _view.boxClaimOriginRectTransform,
                            .rewards = _properties.rewards,
                            .boxClaimAnimationType = BoxClaimAnimationType::SCALE},
                           Phase().WhileAlive([this] {
                             // Availability is asked when the panel reports back, not at the tap,
                             // since the event may end while the player looks at the rewards.
                             if (Duel().IsEventAvailable()) {
                               TurnToInvite();
                             } else {
                               ClosePopup();
                             }
                           }));
}

void VersusMainPopup::OnContinueClicked() {
  _view.claimButton->SetInteractable(false);
  // The popup closes with the result still in place when no further duel is on offer; the overlays
  // fade only if it stays open.
  if (!Duel().IsEventAvailable()) return ClosePopup();
  FadeOverlaysOut();
  TurnToInvite();
}

// Both sides are faded without asking who lost: the winner's overlay is already at 0 and does not
// change.
void VersusMainPopup::FadeOverlaysOut() {
  _view.userSideOverlay->Fade(0, INVITE_TRANSITION_FADE_DURATION);
  _view.opponentSideOverlay->Fade(0, INVITE_TRANSITION_FADE_DURATION);
}

void VersusMainPopup::PlayScoreFill() {
  _scoreFill->Play(Phase(), _fillStart, FinalScores(), [this] { PlayResultSequence(); });
}

void VersusMainPopup::PlayResultSequence() {
  const bool won = _properties.userWon;
  _resultSequence.emplace(ResultShowOf(_view, won));
  // The completion callback is attached between Prepare and Animate, so that it is in place before
  // the show starts.
  _resultSequence->Prepare().OnComplete(Phase().WhileAlive([this] { _view.claimButton->SetInteractable(true); }));
  _resultSequence->Animate();
}

// Turns the result into an invitation without closing the popup. The result's elements fade first,
// ShowInvite then resets everything while they are out of sight, and the new buttons come in last.
// The button locks at once, so that a second tap cannot start another change.
void VersusMainPopup::TurnToInvite() {
  _view.claimButton->SetInteractable(false);
  const bool won = _properties.userWon;
  const float fade = INVITE_TRANSITION_FADE_DURATION;
  Text& question = *_view.opponentQuestionMarkText;
  // The question mark starts small and pops in while the opponent's picture fades, so the seat is
  // already unknown again when ShowInvite sets the same state without animation.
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

  // The exchange waits for the full fade: ShowInvite sets its values at once, and any earlier the
  // bars and headline would vanish with a jump.
  leaving.CallAt(fade, [this, won, fade] {
    Fire<VersusLightHapticEvent>();
    ShowInvite(true);
    CanvasGroup& buttons = *_view.inviteButtonsCanvasGroup;
    // ShowInvite has just made the buttons visible and ready for taps; both are taken back here so
    // that they can fade in and pop without being pressed halfway.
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
                                    // Taps count once the fade is over, even if the skip button,
                                    // which starts later, is still growing.
                                    _view.joinButton->SetInteractable(true);
                                    _view.skipButton->SetInteractable(true);
                                  });
    // After a win the gift stood between the players, so the pens fade in anew. After a loss they
    // simply keep the full opacity that the arena's reset gave them.
    if (won) {
      for (Image* pen : {_view.redPenImage.Get(), _view.bluePenImage.Get()}) {
        pen->SetAlpha(0);
        arriving.Insert(0, pen->Fade(1, fade));
      }
    }
  });
}

}  // namespace loramel
