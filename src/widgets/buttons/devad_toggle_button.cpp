/*
 * Runs an on/off switch with a sliding knob and two sets of faces that fade into each other. A
 * release or a long enough drag leads to Clicked, which runs the given action but does not write
 * _toggleState itself; SetButtonStateInstant and ToggleWithAnimation do that.
 */
#include "widgets/buttons/devad_toggle_button.h"

#include "engine/input/input.h"

namespace loramel {
namespace {

constexpr float KNOB_OFFSET = 100;
constexpr float ANIMATION_DURATION = 0.2f;
constexpr int DRAG_CLICK_STEPS = 100;

float KnobX(bool state) { return state ? KNOB_OFFSET : -KNOB_OFFSET; }

}  // namespace

void DevadToggleButton::Initialize(bool state, Action onClickAction) {
  _onClickAction = std::move(onClickAction);
  SetButtonStateInstant(state);
}

void DevadToggleButton::SetButtonStateInstant(bool state) {
  _toggleState = state;
  ShowFaces(state);
  // ShowFaces has killed a running slide by now, which would otherwise carry the knob away again.
  _view.knob->SetX(KnobX(state));
}

void DevadToggleButton::ToggleWithAnimation(bool enabling) {
  _toggleState = enabling;
  _dragDistance = 0;
  // The faces start from the opposite state even when a slide is interrupted, while the knob goes
  // on from where it is.
  ShowFaces(!enabling);

  const Sequence slide =
      Sequence(*this).Append(_view.knob->MoveX(KnobX(enabling), ANIMATION_DURATION).With(Ease::OUT_BACK));
  for (const auto& face : _view.shownWhenOn) slide.Join(face->Fade(enabling ? 1 : 0, ANIMATION_DURATION));
  for (const auto& face : _view.shownWhenOff) slide.Join(face->Fade(enabling ? 0 : 1, ANIMATION_DURATION));
  _animation = slide;
}

void DevadToggleButton::OnPointerDown(const PointerEvent&) {
  _dragDistance = 0;
  _hasDragClicked = false;
}

void DevadToggleButton::OnPointerUp(const PointerEvent&) {
  if (!_hasDragClicked && Input::GetPointer().phase != PointerPhase::CANCELLED) Clicked();
}

void DevadToggleButton::OnDrag(const PointerEvent& pointer) {
  // One press clicks at most once by dragging. The flag also keeps OnPointerUp from clicking
  // again, and the next press clears it.
  if (_hasDragClicked) return;
  _dragDistance += pointer.delta.x >= 0 ? 1 : -1;
  _hasDragClicked = _toggleState ? _dragDistance > DRAG_CLICK_STEPS : _dragDistance < -DRAG_CLICK_STEPS;
  if (_hasDragClicked) Clicked();
}

void DevadToggleButton::Clicked() {
  if (!IsInteractable()) return;
  // The value flips first, so that switching the sound on is heard and switching it off is not.
  Invoke(_onClickAction);
  FireClickFeedback();
}

void DevadToggleButton::ShowFaces(bool state) {
  _animation.Kill();
  for (const auto& face : _view.shownWhenOn) face->SetAlpha(state ? 1 : 0);
  for (const auto& face : _view.shownWhenOff) face->SetAlpha(state ? 0 : 1);
}

}  // namespace loramel
