/*
 * Plays the result show as a chain in which each phase starts the next from a timer: pens, side
 * scaling, headline, button, then _onComplete. Prepare has to run before Animate, so that the pens
 * know where to return. The userWon flag adds the gift box and confetti to a win and the defeat
 * sound to a loss, while the timing of the chain stays the same.
 */
#include "events/competitive/versus/sequences/versus_result_sequence.h"

#include "core/services/event_bus.h"
#include "engine/scene/canvas_group.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

// Where the gift box waits for the pens to have faded.
constexpr float GIFTBOX_AFTER_PENS = 0.25f;
constexpr float HEADLINE_SCALE_SECONDS = 0.3f;

}  // namespace

VersusResultSequence& VersusResultSequence::Prepare() {
  _pens.Prepare(_p.redPenImage->GetNode(), _p.bluePenImage->GetNode());
  return *this;
}

void VersusResultSequence::PlayPhasePens() {
  _pens.Play(*this, _p.redPenImage->GetNode(), _p.bluePenImage->GetNode(), Ease::OUT_QUAD, Ease::OUT_BACK);
  // Waits until the blue pen is back: 0.15 stagger + 0.2 out + 0.35 back = 0.7 s. Fading or
  // scaling sooner would cut into the strokes.
  Delay(*this, PENS_SETTLE, [this] {
    // Runs alongside the scale phase, which doesn't wait for it: the box finishes at 0.25 + 0.4 =
    // 0.65 s, after the headline has started at 0.4 s.
    if (_p.userWon) PlayCenterSwap();
    PlayScalePhase();
  });
}

void VersusResultSequence::PlayCenterSwap() {
  Node& box = *_p.centerGiftBox;
  box.SetActive(true);
  box.SetScale(0);
  Sequence(*this)
      .Insert(0, _p.redPenImage->Fade(0, PEN_FADE))
      .Insert(0, _p.bluePenImage->Fade(0, PEN_FADE))
      .Insert(GIFTBOX_AFTER_PENS, box.ScaleTo(1, GIFTBOX_POP).With(Ease::OUT_BACK))
      .Call([] { Fire<VersusLightHapticEvent>(); });
}

void VersusResultSequence::PlayScalePhase() {
  Image& overlay = *_p.loserSideOverlay;
  overlay.GetNode().SetActive(true);
  Sequence(*this)
      .Insert(0, _p.winnerSideRect->ScaleTo(WINNER_SCALE, SIDE_SCALE).With(Ease::OUT_BACK))
      .Insert(0, _p.loserSideRect->ScaleTo(LOSER_SCALE, SIDE_SCALE).With(Ease::OUT_CUBIC))
      .Insert(0, overlay.Fade(_p.loserOverlayAlpha, OVERLAY_FADE))
      .CallAt(AFTER_SCALE, [this] { PlayHeadline(); });
}

void VersusResultSequence::PlayHeadline() {
  if (!_p.userWon) Fire(VersusSoundEvent{SoundType::PVP_DEFEAT});
  Text& headline = *_p.headlineText;
  headline.GetNode().SetActive(true);
  headline.SetAlpha(0);
  headline.GetNode().SetScale(HEADLINE_FROM);
  if (_p.userWon) {
    for (ParticleSystem* confetti : {_p.confettiLeft.Get(), _p.confettiRight.Get()}) {
      // Confetti may be left unset, unlike the headline, which is dereferenced without a check.
      if (!confetti) continue;
      confetti->GetNode().SetActive(true);
      confetti->Play();
    }
  }
  Sequence(*this)
      .Insert(0, headline.Fade(1, HEADLINE_FADE))
      .Insert(0, headline.GetNode().ScaleTo(1, HEADLINE_SCALE_SECONDS).With(Ease::OUT_BACK))
      .CallAt(AFTER_HEADLINE, [this] { PlayButton(); });
}

void VersusResultSequence::PlayButton() {
  Node& button = *_p.buttonRect;
  button.SetScale(BUTTON_FROM);
  // Completion follows the longer tween, the 0.3 s scale. From Animate that makes 0.7 + 0.4 + 0.35
  // + 0.3 = 1.75 s.
  Sequence(*this)
      .Insert(0, _p.resultButtonCanvasGroup->Fade(1, BUTTON_FADE))
      .Insert(0, button.ScaleTo(1, BUTTON_SCALE).With(Ease::OUT_BACK))
      .Call([this] { Invoke(_onComplete); });
}

}  // namespace loramel
