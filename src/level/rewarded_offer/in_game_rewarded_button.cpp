/*
 * Moves the offer's button in and out and paints its remaining time. Appear, Disappear and
 * HideInstant all begin with StopMoving, which blocks presses and ends running animations, so they
 * may interrupt one another. Appear makes the button pressable again after its slide.
 */
#include "level/rewarded_offer/in_game_rewarded_button.h"

#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"

namespace loramel {
namespace {

constexpr float HIDDEN_Y = -200;
constexpr float SLIDE_SECONDS = 0.35f;
constexpr float FADE_SECONDS = 0.1f;

// The video badge covers the rest of the ring.
constexpr float FULL_RING = 0.94f;
constexpr Color CALM_COLOR = Color::FromRgb(0x30E345);
constexpr Color WARNING_COLOR = Color::FromRgb(0xFF566C);
constexpr float WARNING_SECONDS = 5;
// Counted from the start of the warning, so the ring is fully red with 2 seconds left.
constexpr float REDDENING_SECONDS = 3;

}  // namespace

void InGameRewardedButton::Appear(Action onComplete) {
  StopMoving();
  _hasWarned = false;
  _view.ring->SetColor(CALM_COLOR);
  _view.ring->SetFill(0);
  _view.mover->SetY(HIDDEN_Y);
  _view.group->SetAlpha(0);
  GetNode().SetActive(true);
  _slide = Sequence(*this)
               .Append(_view.mover->MoveY(0, SLIDE_SECONDS).With(Ease::OUT_BACK))
               .Join(_view.group->Fade(1, FADE_SECONDS))
               .Call([this] { _view.button->SetInteractable(true); })
               .OnComplete(std::move(onComplete));
}

void InGameRewardedButton::Disappear() {
  StopMoving();
  // The fade starts at 0.35 - 0.1 = 0.25 seconds and ends together with the slide.
  _slide = Sequence(*this)
               .Append(_view.mover->MoveY(HIDDEN_Y, SLIDE_SECONDS).With(Ease::IN_BACK))
               .Insert(SLIDE_SECONDS - FADE_SECONDS, _view.group->Fade(0, FADE_SECONDS))
               .OnComplete([this] { GetNode().SetActive(false); });
}

void InGameRewardedButton::HideInstant() {
  StopMoving();
  GetNode().SetActive(false);
}

void InGameRewardedButton::ShowTimeLeft(float secondsLeft, float totalSeconds) {
  // With 10 of 40 seconds left the ring is filled to 0.75 * 0.94 = 0.705. The total must not be
  // zero.
  _view.ring->SetFill((1 - secondsLeft / totalSeconds) * FULL_RING);
  if (secondsLeft > WARNING_SECONDS) return;
  const float redness = Evaluate(Ease::OUT_QUAD, Clamp01((WARNING_SECONDS - secondsLeft) / REDDENING_SECONDS));
  _view.ring->SetColor(Lerp(CALM_COLOR, WARNING_COLOR, redness));
  // The exchange returns the old value while setting the flag, so only the first call within the
  // warning wiggles, until Appear clears the flag.
  if (!std::exchange(_hasWarned, true)) Wiggle();
}

void InGameRewardedButton::Wiggle() {
  Node& box = *_view.box;
  // Both hops land on the position that the box has while the sequence is being built, so it has
  // to be at rest by then.
  _warningSequence = Sequence(*this)
                         .Append(box.RotateTo(5, 0.1f))
                         .Append(box.RotateTo(-5, 0.2f))
                         .Append(box.RotateTo(0, 0.1f))
                         .Insert(0, box.Jump(box.Position(), 7.5f, 1, 0.3f).With(Ease::LINEAR))
                         .Insert(0.3f, box.Jump(box.Position(), 1, 1, 0.2f).With(Ease::LINEAR));
}

void InGameRewardedButton::StopMoving() {
  _view.button->SetInteractable(false);
  _slide.Kill();
  // Completed rather than killed, so that the box ends upright and in its place instead of frozen
  // in the middle of a hop.
  _warningSequence.Complete();
}

}  // namespace loramel
