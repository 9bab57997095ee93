/*
 * A drag shows the arrows, and the end of the drag or a jump starts the delay after which they
 * fade. Each arrow holds a single `fade` tween; Show, Close and HideAtOnce kill it before they set
 * a new state, so the latest call decides. Jumps go through ScrollTo, which blocks the list until
 * it arrives.
 */
#include "menu/gallery/jump_buttons.h"

#include "engine/input/scroll_view.h"
#include "engine/templates/view.h"

namespace loramel {
namespace {

constexpr float NAV_SCROLL_DURATION = 0.5f;
constexpr float NAV_FADE_DURATION = 0.1f;
constexpr float NAV_HIDE_DELAY = 2;
constexpr float SAME_PLACE_WITHIN = 1;

}  // namespace

JumpButtons::JumpButtons(Node& node, ScrollView& view, JumpButtonsProperties properties)
    : Component(node),
      _view(view),
      _properties(std::move(properties)),
      _top{.group = View(node).Bind("topButton")},
      _bottom{.group = View(node).Bind("bottomButton")} {
  _top.group->GetNode().Get<DevadButton>()->AddListener(*this, [this] { Jump(_top, 0); });
  _bottom.group->GetNode().Get<DevadButton>()->AddListener(*this, [this] { Jump(_bottom, _view->MaxOffset()); });
  view.onBeginDrag.Subscribe(*this, [this] { OnDragBegin(); });
  view.onEndDrag.Subscribe(*this, [this] { CloseBothLater(); });
  HideAtOnce();
}

void JumpButtons::HideAtOnce() {
  for (Arrow* arrow : {&_top, &_bottom}) {
    arrow->fade.Kill();
    arrow->group->SetAlpha(0);
    arrow->group->GetNode().SetActive(false);
  }
}

void JumpButtons::ScrollTo(float offset, float seconds) {
  _view->KillTweens();
  _view->SetInteractable(false);
  TweenValue(*_view, _view->Offset(), offset, seconds, [view = _view](float value) { view->SetOffset(value); })
      .With(_properties.ease)
      .OnComplete([view = _view] { view->SetInteractable(true); });
}

void JumpButtons::OnDragBegin() {
  // Without room to scroll no arrow appears, and the clamp below needs an upper bound that is not
  // negative.
  if (_view->MaxOffset() <= 0) return;
  const float offset = std::clamp(_view->Offset(), 0.0f, _view->MaxOffset());
  if (offset > _properties.endMargin) Show(_top);
  if (offset < _view->MaxOffset() - _properties.endMargin) Show(_bottom);
}

void JumpButtons::Jump(Arrow& arrow, float end) {
  const float player = std::clamp(_properties.GetPlayerOffset(), 0.0f, _view->MaxOffset());
  // From offset 3000 with the player at 2000, the top arrow stops at 2000, as 2000 < 2999. Pressed
  // again there, 2000 < 1999 fails and it goes on to 0.
  const bool stopsAtPlayer = std::abs(end - player) < std::abs(end - _view->Offset()) - SAME_PLACE_WITHIN;
  CloseBothLater();
  // Comes after CloseBothLater, whose 2 s delay it replaces for this arrow; the other way round
  // the delay would win.
  if (!stopsAtPlayer && _properties.hidesAtEnd) Close(arrow, 0);
  ScrollTo(stopsAtPlayer ? player : end, NAV_SCROLL_DURATION);
}

void JumpButtons::Show(Arrow& arrow) {
  arrow.fade.Kill();
  arrow.group->GetNode().SetActive(true);
  arrow.fade = arrow.group->Fade(1, NAV_FADE_DURATION);
}

void JumpButtons::Close(Arrow& arrow, float delay) {
  Node& button = arrow.group->GetNode();
  if (!button.IsActiveSelf()) return;
  arrow.fade.Kill();
  // A fade-in cut short would otherwise leave the arrow half visible through the delay.
  arrow.group->SetAlpha(1);
  arrow.fade =
      arrow.group->Fade(0, _properties.fadeOutSeconds).After(delay).OnComplete([&button] { button.SetActive(false); });
}

void JumpButtons::CloseBothLater() {
  Close(_top, NAV_HIDE_DELAY);
  Close(_bottom, NAV_HIDE_DELAY);
}

}  // namespace loramel
