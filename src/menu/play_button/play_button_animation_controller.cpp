/*
 * Sets the play button at rest in a look, or grows it from nothing and sends a ring out. An entry
 * that takes a look applies it first, because SetInitialState puts the scales back to 1; Pop then
 * starts a new sequence, the ornaments are shrunk and grown again, and Land adds the label
 * callback, flash, strike and shine. The daily entry uses only the pop and the strike.
 */
#include "menu/play_button/play_button_animation_controller.h"

#include "core/services/event_bus.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float POP_SECONDS = 0.45f;
constexpr float POP_OVERSHOOT = 2.7f;
constexpr float ORNAMENT_SECONDS = 0.55f;
// A button with a tab shows its kind's picture last.
constexpr float LATE_DECORATION_AT = 0.65f;

constexpr float TAB_HIDDEN_Y = -24;
constexpr float TAB_SHOWN_Y = 47.5f;
constexpr float TAB_SECONDS = 0.25f;

constexpr float GLOW_ALPHA = 0.4f;
constexpr float GLOW_SECONDS = 0.6f;
constexpr float SHINE_PAUSE = 0.3f;

constexpr Vec2 RING_FINAL_SIZE{900, 300};
constexpr float RING_ALPHA = 0.65f;
constexpr float RING_GROW_SECONDS = 1;
constexpr float RING_FADE_SECONDS = 0.5f;
constexpr float DAILY_RING_FADE_SECONDS = 0.75f;

}  // namespace

void PlayButtonAnimationController::SetInitialState(const PlayButtonLook& look) {
  _view.holder->SetScale(1);
  _view.background->SetSprite(look.background);

  _view.decoration->SetActive(!look.decoration.empty());
  _view.decoration->SetScale(1);
  if (!look.decoration.empty()) _view.decorationImage->SetSprite(look.decoration);

  _view.border->SetActive(!look.tabKey.empty());
  _view.border->SetScale(1);
  _view.tab->SetY(TAB_SHOWN_Y);
  if (!look.tabKey.empty()) _view.tabText->SetKey(look.tabKey);
}

void PlayButtonAnimationController::AnimatePlayButtonIn(const PlayButtonLook& look, Action onLanded,
                                                        Action onComplete) {
  SetInitialState(look);
  Pop();
  if (!look.decoration.empty()) {
    Node& decoration = *_view.decoration;
    decoration.SetScale(0);
    _decorationGrowth = decoration.ScaleTo(1, ORNAMENT_SECONDS).With(Ease::OUT_BACK, POP_OVERSHOOT);
  }
  // Landing is fixed at 0.45 seconds although the picture takes 0.55, because its tween is kept
  // outside the sequence.
  Land(POP_SECONDS, 0, std::move(onLanded), std::move(onComplete));
}

void PlayButtonAnimationController::AnimatePlayButtonInWithExtra(const PlayButtonLook& look, Action onLanded,
                                                                 Action onComplete) {
  SetInitialState(look);
  const Sequence entry = Pop();
  if (Node* ornament = ShrinkOrnaments(look)) {
    entry.Insert(0, ornament->ScaleTo(1, ORNAMENT_SECONDS).With(Ease::OUT_BACK, POP_OVERSHOOT));
  }
  // With an ornament the sequence lasts 0.55 seconds and the landing waits for it; without one it
  // is the pop's 0.45.
  Land(entry.Duration(), 0, std::move(onLanded), std::move(onComplete));
}

void PlayButtonAnimationController::AnimatePlayButtonWithBorder(const PlayButtonLook& look, Action onLanded,
                                                                Action onComplete) {
  SetInitialState(look);
  const Sequence entry = Pop();
  Node* ornament = ShrinkOrnaments(look);
  if (ornament) entry.Insert(0, ornament->ScaleTo(1, ORNAMENT_SECONDS));
  // Read before the tab and the late picture go in, which would push the end out: with an ornament
  // the landing stays at 0.55, the strike comes at 1.15, and the late picture runs from 0.65 to
  // 1.2.
  const float landing = entry.Duration();
  entry.Insert(landing, _view.tab->MoveY(TAB_SHOWN_Y, TAB_SECONDS).With(Ease::OUT_BACK));
  // The kind's own picture comes last, onto the border.
  if (ornament == _view.border.Get() && !look.decoration.empty()) {
    // Skipped when the picture is itself the ornament, as the crown on a legendary level, since it
    // already grows from the start.
    entry.Insert(LATE_DECORATION_AT, _view.decoration->ScaleTo(1, ORNAMENT_SECONDS).With(Ease::OUT_BACK));
  }
  Land(landing, GLOW_SECONDS, std::move(onLanded), std::move(onComplete));
}

void PlayButtonAnimationController::AnimateDailyPlayButtonIn(Action onComplete) {
  Pop().OnComplete([this, onComplete] {
    Hit();
    RingFade(DAILY_RING_FADE_SECONDS);
    Invoke(onComplete);
  });
}

void PlayButtonAnimationController::OnPlayButtonClicked() {
  _sequence.Complete(Callbacks::END_ONLY);
  // The corner picture of a plain entry is not part of the sequence, so it has to be finished
  // separately.
  _decorationGrowth.Complete();
}

Sequence PlayButtonAnimationController::Pop() {
  // Tweens left from an earlier entry would go on scaling nodes that the new one sets back.
  _sequence.Kill();
  _decorationGrowth.Kill();
  _view.holder->SetScale(0);
  _sequence = Sequence(*this).Append(_view.holder->ScaleTo(1, POP_SECONDS).With(Ease::OUT_BACK, POP_OVERSHOOT));
  // Callers insert through this handle and Land goes on through _sequence, so both must stand for
  // the same sequence.
  return _sequence;
}

// The border of a special kind grows with the button; any other button grows its corner picture, which on a
// legendary level is the crown.
Node* PlayButtonAnimationController::ShrinkOrnaments(const PlayButtonLook& look) {
  _view.border->SetScale(0);
  _view.decoration->SetScale(0);
  _view.tab->SetY(TAB_HIDDEN_Y);
  if (!look.tabKey.empty()) return _view.border.Get();
  return look.decoration.empty() ? nullptr : _view.decoration.Get();
}

void PlayButtonAnimationController::Land(float landing, float strikeAfter, Action onLanded, Action onComplete) {
  const float hit = landing + strikeAfter;
  // onComplete is placed ahead of the pause and the shine, so the menu does not wait for them.
  _sequence.CallAt(landing, std::move(onLanded))
      .Insert(landing, TweenValue(*this, GLOW_ALPHA, 0.0f, GLOW_SECONDS,
                                  [this](float alpha) { _view.glowImage->SetAlpha(alpha); }))
      .CallAt(hit, [this] { Hit(); })
      .Insert(hit, RingFade(RING_FADE_SECONDS))
      .Call(std::move(onComplete))
      .Wait(SHINE_PAUSE)
      .Append(_view.shineController->ShineAnim(0));
}

// A ring runs outwards from the button as it lands.
void PlayButtonAnimationController::Hit() {
  Fire<PlayButtonHitEvent>();
  Node& ring = _view.strokeImage->GetNode();
  // A resize still running from an earlier hit would fight the new size and switch the ring off
  // early.
  ring.KillTweens();
  ring.SetSize(GetNode().Size());
  ring.SetActive(true);
  ring.Resize(RING_FINAL_SIZE, RING_GROW_SECONDS).With(Ease::OUT_CUBIC).OnComplete([&ring] { ring.SetActive(false); });
  _view.strokeImage->SetAlpha(RING_ALPHA);
}

Tween PlayButtonAnimationController::RingFade(float seconds) {
  return _view.strokeImage->Fade(0, seconds).With(Ease::OUT_CUBIC);
}

}  // namespace loramel
