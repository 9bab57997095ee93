/*
 * Plays the announcement of a special level on timers alone. Opening resets the nodes and raises
 * the header, then a sequence dims the screen and pops in the icon and the title, and a delay
 * closes the popup. The closing sequence flies the icon to the header and ends in the impact,
 * after which the header is lowered and the caller's action is scheduled.
 */
#include "level/intro/level_type_intro_popup.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "core/ui/rect_transform_class.h"
#include "engine/tween/routine.h"
#include "level/header/level_type_look.h"
#include "level/intro/info_balloon_popup.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr Vec2 ICON_POSITION{0, 275};
constexpr float DIM_ALPHA = 0.7f;
constexpr float DIM_SECONDS = 0.2f;
constexpr float ICON_DELAY = 0.1f;
constexpr float TEXT_DELAY = 0.2f;
constexpr float POP_SECONDS = 0.35f;
constexpr float AUTO_CLOSE_DELAY = 0.6f;

constexpr float FLY_SECONDS = 0.5f;
constexpr float FLY_SOUND_DELAY = 0.35f;
constexpr float ICON_END_SCALE = 0.2f;
constexpr float ICON_FLY_ROTATION = -12.5f;
constexpr float TEXT_FADE_SECONDS = 0.25f;
constexpr float TEXT_SLIDE = -20;
constexpr float TEXT_END_SCALE = 0.85f;
constexpr float UNDIM_SECONDS = 0.6f;
constexpr float SHINE_DELAY_AFTER_IMPACT = 0.5f;

Image& FadePanel() { return *Service<PopupManager>().Holder().fadePanelImage; }

}  // namespace

void LevelTypeIntroPopup::Open() {
  ShowLevelTypeIcon(*_view.iconImage, _properties.levelType);
  _view.levelTypeText->SetKey(LookOf(_properties.levelType).titleKey);
  ResetVisualState();
  _raised.Raise(_properties.objectToHighlight, SortingLayer::OVER_TUTORIAL, RAISED_HEADER_ORDER);
}

// Undoes what AnimateClosing does to the icon, the title and the panel, and sets the state that
// AnimateOpening starts from: both nodes at scale 0 and the panel clear.
void LevelTypeIntroPopup::ResetVisualState() {
  for (Node* node : {_view.iconRectTransform.Get(), &_view.levelTypeText->GetNode()}) {
    ResetTransform(*node);
    node->SetScale(0);
  }
  _view.iconRectTransform->SetPosition(ICON_POSITION);
  _view.iconGlimmerParticles->StopAndClear();
  _view.levelTypeText->SetAlpha(1);
  FadePanel().SetAlpha(0);
}

void LevelTypeIntroPopup::AnimateOpening(Action onComplete) {
  Sequence(Phase())
      .Insert(0, FadePanel().Fade(DIM_ALPHA, DIM_SECONDS).With(Ease::OUT_SINE))
      .Insert(ICON_DELAY, _view.iconRectTransform->ScaleTo(1, POP_SECONDS).With(Ease::OUT_BACK))
      .CallAt(ICON_DELAY, [this] { _view.iconGlimmerParticles->Play(); })
      .Insert(TEXT_DELAY, _view.levelTypeText->GetNode().ScaleTo(1, POP_SECONDS).With(Ease::OUT_BACK))
      .OnComplete(std::move(onComplete));
}

void LevelTypeIntroPopup::OnOpeningAnimationComplete() {
  // The opening ends with the title's pop at 0.2 + 0.35 = 0.55 seconds, so closing begins about
  // 1.15 seconds after the start. The panel's own closing is put off because AnimateClosing still
  // fades it.
  DelayUnscaled(Phase(), AUTO_CLOSE_DELAY, [this] { ClosePopup(/*delayFadePanelClose=*/true); });
}

void LevelTypeIntroPopup::AnimateClosing(Action onComplete) {
  Node& icon = *_view.iconRectTransform;
  Text& title = *_view.levelTypeText;
  // Without a target in the header the icon is its own target, so it shrinks where it stands.
  const Node& target = _properties.headerIconTargetRectTransform ? *_properties.headerIconTargetRectTransform : icon;
  // Kept out of the sequence, whose completion at 0.5 seconds would otherwise have to wait for
  // this 0.6-second fade.
  FadePanel().Fade(0, UNDIM_SECONDS).With(Ease::OUT_SINE).OwnedBy(Phase());
  Sequence(Phase())
      .Append(icon.ScaleTo(ICON_END_SCALE, FLY_SECONDS).With(Ease::IN_BACK))
      .Join(icon.MoveWorld(target.WorldPosition(), FLY_SECONDS).With(Ease::IN_BACK))
      .Join(icon.RotateTo(ICON_FLY_ROTATION, FLY_SECONDS).With(Ease::OUT_SINE))
      .Join(title.Fade(0, TEXT_FADE_SECONDS).With(Ease::OUT_SINE))
      .Join(title.GetNode().MoveY(TEXT_SLIDE, TEXT_FADE_SECONDS).With(Ease::OUT_SINE))
      .Join(title.GetNode().ScaleTo(TEXT_END_SCALE, TEXT_FADE_SECONDS).With(Ease::OUT_SINE))
      .CallAt(FLY_SOUND_DELAY, [] { Fire<LevelTypeIntroFlySoundEvent>(); })
      .CallAt(FLY_SECONDS, [this] { Impact(); })
      .OnComplete(std::move(onComplete));
}

void LevelTypeIntroPopup::Impact() {
  // The action comes first, so that what it changes is in place before the particles, the hit
  // event and the shine. The particles and the shine are optional.
  Invoke(_properties.OnBeforeImpact);
  if (_properties.headerIconImpactParticles) _properties.headerIconImpactParticles->Play();
  Fire<LevelTypeItemHitEvent>();
  if (const auto& shine = _properties.headerShineAnimationController) shine->Animate(SHINE_DELAY_AFTER_IMPACT);
}

void LevelTypeIntroPopup::OnClosingAnimationComplete() {
  FadePanel().GetNode().SetActive(false);
  _raised.Lower();
  // The wait is tied to the popup manager rather than to this popup, so it does not depend on the
  // popup lasting another frame.
  if (_properties.OnClose) DelayOneFrame(Service<PopupManager>(), _properties.OnClose);
}

}  // namespace loramel
