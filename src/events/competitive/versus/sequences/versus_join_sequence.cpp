/*
 * Runs the join show as a chain of timed sequences, each started from a callback of the one
 * before: phase A starts the reel, the reel's end starts phase B, and that leads to the matchup
 * reveal with its bar clash and finally to _onComplete. Prepare has to come before Animate, as it
 * records where the pens rest, zeroes the scores and darkens the shines and glows.
 */
#include "events/competitive/versus/sequences/versus_join_sequence.h"

#include "core/services/event_bus.h"
#include "engine/layout/layout_group.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

// The bounce lands a little harder than the standard curve.
constexpr float CLASH_EASE_PARAMETER = 1.2f;
// From the start of the clash, when the numbers come back.
constexpr float SCORES_BACK_AT = 0.45f;

void PlaySound(SoundType sound) { Fire(VersusSoundEvent{sound}); }

// Kills running tweens before it zeroes the alpha, as a fade still under way would write its own
// value over it.
void ShowFaded(Graphic& graphic) {
  graphic.GetNode().SetActive(true);
  graphic.KillTweens();
  graphic.SetAlpha(0);
}

}  // namespace

// The getter and setter hold the node by reference, so the tween may run only while the node
// exists. WidthTo works the same way.
Tween HeightTo(Node& node, float height, float seconds) {
  return TweenProperty<float>(
      node, [&node] { return node.Height(); }, [&node](float h) { node.SetHeight(h); }, height, seconds);
}

Tween WidthTo(Node& node, float width, float seconds) {
  return TweenProperty<float>(
      node, [&node] { return node.Width(); }, [&node](float w) { node.SetWidth(w); }, width, seconds);
}

VersusJoinSequence& VersusJoinSequence::Prepare() {
  _pens.Prepare(*_p.redPenRect, *_p.bluePenRect);
  _p.userScoreText->SetText("0");
  _p.botScoreText->SetText("0");
  VersusBarShineHelper::Hide(*_p.playerBarShine);
  VersusBarShineHelper::Hide(*_p.opponentBarShine);
  VersusBarShineHelper::Hide(*_p.playerClashGlow);
  VersusBarShineHelper::Hide(*_p.opponentClashGlow);
  return *this;
}

void VersusJoinSequence::PlayPhaseA() {
  Text& bottomInfo = *_p.bottomInfoText;
  Node& background = *_p.mainBgRect;
  CanvasGroup& big = *_p.infoTextBig;
  big.GetNode().SetActive(true);
  big.SetAlpha(0);

  // In seconds: the bottom text is gone at 0.12, changes its words while invisible and is back by
  // 0.42; the small info gives way to the big one from 0.2 to 0.5; the reel starts at 0.4, once
  // the panel is fully grown.
  Sequence(*this)
      .Insert(0, _p.inviteButtonsCanvasGroup->Fade(0, BUTTONS_FADE))
      .Insert(0, _p.timerCanvasGroup->Fade(0, TIMER_FADE))
      .Insert(0, bottomInfo.Fade(0, BOTTOM_QUICK_OUT))
      .CallAt(BOTTOM_QUICK_OUT, [this] { _p.bottomInfoText->SetText(_p.findingText); })
      .Insert(BOTTOM_QUICK_OUT, bottomInfo.Fade(1, BOTTOM_IN))
      .Insert(0, HeightTo(background, _p.bgMaxHeight, BG_GROW).With(Ease::OUT_CUBIC))
      .CallAt(BG_GROW,
              [this] {
                // The reel runs its tween on itself, not on this sequence, so it can finish after
                // this object is gone. WhileAlive guards the callback that uses `this`; the sound
                // callback captures nothing and needs no guard.
                _p.reel->Play(_p.botAvatarId, _p.opponentQuestionMark, WhileAlive([this] { PlayPhaseB(); }),
                              [] { PlaySound(SoundType::VERSUS_OPPONENT_SEARCH_1); });
              })
      .Insert(INFO_SWAP_AT, _p.infoTextSmall->Fade(0, INFO_SWAP))
      .Insert(INFO_SWAP_AT, big.Fade(1, INFO_SWAP));
}

void VersusJoinSequence::PlayPhaseB() {
  // A name is shown as it was typed, whatever it holds.
  _p.botNameText->SetMarkup(false);
  _p.botNameText->SetText(_p.botName);
  _pens.Play(*this, *_p.redPenRect, *_p.bluePenRect, Ease::IN_BACK, Ease::IN_OUT_BACK);
  // In seconds: the found sound comes at 0.15, the label replaces the big info from 0.6, and the
  // panel shrinks from 0.6 to 1.0. The reveal starts at 1.0, after the pens have come to rest at
  // 0.70.
  Sequence(*this)
      .CallAt(OPPONENT_FOUND_SFX_DELAY, [] { PlaySound(SoundType::PVP_OPPONENT_FOUND); })
      .Insert(0, _p.bottomInfoText->Fade(0, BOTTOM_OUT))
      .CallAt(FOUND_HOLD,
              [this] {
                ShowFaded(*_p.opponentFoundText);
                _p.opponentFoundText->SetText(_p.opponentFoundLabel);
              })
      .Insert(FOUND_HOLD, _p.infoTextBig->Fade(0, INFO_BIG_OUT))
      .Insert(FOUND_HOLD, _p.opponentFoundText->Fade(1, OPPONENT_FOUND_FADE))
      .Insert(FOUND_HOLD, HeightTo(*_p.mainBgRect, _p.bgMinHeight, BG_SHRINK).With(Ease::IN_OUT_CUBIC))
      .CallAt(FOUND_HOLD + BG_SHRINK, [this] { PlayMatchupReveal(); });
}

void VersusJoinSequence::PlayMatchupReveal() {
  PlayProgressClash();
  Text& headline = *_p.headlineText;
  ShowFaded(headline);
  headline.SetText(_p.startingText);
  // Completion comes at 1.4 s, before the bar shines are over: they start with the impact at 0.1,
  // wait 0.2, rise for 0.15 and fade for 1.5, so they end at 1.95 s.
  Sequence(*this)
      .Insert(0, _p.timerCanvasGroup->Fade(1, TIMER_BACK_FADE))
      .Insert(0, headline.Fade(1, HEADLINE_FADE))
      .CallAt(END_HOLD, [this] { Invoke(_onComplete); });
}

void VersusJoinSequence::PlayProgressClash() {
  Node& player = *_p.playerProgressBar;
  Node& opponent = *_p.opponentProgressBar;
  _p.userScoreText->SetAlpha(0);
  _p.botScoreText->SetAlpha(0);
  player.SetActive(true);
  opponent.SetActive(true);
  CanvasGroup& bars = *_p.progressBarsCanvasGroup;
  bars.GetNode().SetActive(true);
  bars.SetAlpha(0);
  // Both bars start from the same width, so that with equal targets and easing they grow as mirror
  // images and meet in the middle.
  player.SetWidth(_p.progressMinWidth);
  opponent.SetWidth(_p.progressMinWidth);

  const Node* track = player.Parent();
  // In a layout each bar takes half of the track: 600 wide gives 300 each. A bar without a parent,
  // or whose parent has no LayoutGroup, uses the configured width.
  const float clashWidth = track && track->Get<LayoutGroup>() ? track->Width() / 2 : _p.progressClashWidth;
  Sequence(*this)
      .Insert(0, bars.Fade(1, PROGRESS_FADE))
      .Insert(0, WidthTo(player, clashWidth, PROGRESS_CLASH).With(Ease::OUT_BOUNCE, CLASH_EASE_PARAMETER))
      .Insert(0, WidthTo(opponent, clashWidth, PROGRESS_CLASH).With(Ease::OUT_BOUNCE, CLASH_EASE_PARAMETER))
      .CallAt(CLASH_IMPACT_DELAY, [this] { PlayClashImpact(); })
      .Insert(SCORES_BACK_AT, _p.userScoreText->Fade(1, SCORE_FADE))
      .Insert(SCORES_BACK_AT, _p.botScoreText->Fade(1, SCORE_FADE));
}

void VersusJoinSequence::PlayClashImpact() {
  using Shine = VersusBarShineHelper;
  // The shine waits 0.2 s, just as long as the glow below takes to rise (0.05) and fade (0.15), so
  // one follows the other.
  Shine::Flash(*_p.playerBarShine, Shine::FLASH_UP_DURATION, Shine::FLASH_DOWN_DURATION, 1, SHINE_AFTER_FLASH);
  Shine::Flash(*_p.opponentBarShine, Shine::FLASH_UP_DURATION, Shine::FLASH_DOWN_DURATION, 1, SHINE_AFTER_FLASH);
  Shine::Flash(*_p.playerClashGlow, CLASH_GLOW_UP, CLASH_GLOW_DOWN, CLASH_GLOW_PEAK, 0);
  Shine::Flash(*_p.opponentClashGlow, CLASH_GLOW_UP, CLASH_GLOW_DOWN, CLASH_GLOW_PEAK, 0);
  Fire<VersusLightHapticEvent>();
  PlaySound(SoundType::PVP_CLASH);
  _p.clashParticle->Play();
}

}  // namespace loramel
