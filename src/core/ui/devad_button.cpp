/*
 * Adds press animation, sound and vibration to the basic button, and keeps one click listener per
 * owner. The parts are looked up once, at construction. A press shrinks the holder and a release
 * restores it; the feedback comes with the press, or with the click for a menu button. Both go out
 * as events on the bus.
 */
#include "core/ui/devad_button.h"

#include "core/services/event_bus.h"
#include "engine/render/image.h"
#include "engine/templates/properties.h"
#include "engine/text/text.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float PRESS_SECONDS = 0.1f;
constexpr float BUBBLE_PUNCH = 0.2f;
constexpr float BUBBLE_SECONDS = 0.2f;

// The parts of a button that lies inside this one are not this one's.
Node* FindPart(const Node& button, std::string_view name) {
  Node* part = button.Find(name);
  // Climbs from the part found up to this button, testing the part itself too. If the first "icon"
  // belongs to an inner button, the result is null, and no further "icon" is sought.
  for (const Node* node = part; node && node != &button; node = node->Parent()) {
    if (node->Get<DevadButton>()) return nullptr;
  }
  return part;
}

template <class T>
T* FindPart(const Node& button, std::string_view name) {
  const Node* part = FindPart(button, name);
  return part ? part->Get<T>() : nullptr;
}

}  // namespace

DevadButton::DevadButton(Node& node)
    : Button(node),
      holderRectTransform(FindPart(node, "holder")),
      bgImage(FindPart<Image>(node, "background")),
      iconImage(FindPart<Image>(node, "icon")),
      text(FindPart<Text>(node, "label")) {
  // Keeps the animations from ever lacking a target, since they use the holder without a check.
  if (!holderRectTransform) holderRectTransform = node;
}

DevadButton::DevadButton(Node& node, const Properties& properties) : DevadButton(node) {
  properties.Read("pressedScale", _targetPressedScale);
  properties.Read("unpressedScale", _targetUnpressedScale);
  properties.Read("menu", _isMenuModuleButton);
  properties.Read("haptic", _hapticSoundEnabled);
  _animDisabled = !properties.Get("animated", true);
  SetInteractable(properties.Get("interactable", true));
}

void DevadButton::AddListener(const Owner& owner, Action action) {
  const auto found = std::ranges::find(_listeners, owner.GetLifetime(), &Listener::owner);
  Listener& listener = found != _listeners.end() ? *found : _listeners.emplace_back(Listener{owner.GetLifetime()});
  listener.subscription.Cancel();
  listener.subscription = onClick.Subscribe(owner, std::move(action));
  // Has to come last: a new entry is inactive until it is subscribed, and erasing moves entries
  // that `listener` may refer to. It clears out entries whose subscription has ended, so the list
  // does not grow with each passing owner.
  std::erase_if(_listeners, [](const Listener& other) { return !other.subscription.IsActive(); });
}

void DevadButton::RemoveAllListeners() {
  for (Listener& listener : _listeners) listener.subscription.Cancel();
  _listeners.clear();
}

void DevadButton::OnPointerDown(const PointerEvent&) {
  // With animation disabled, an ordinary button gives no feedback at all. A menu button still
  // gives its own, since `OnPointerClick` does not look at that switch.
  if (!IsInteractable() || _animDisabled) return;
  if (!_isMenuModuleButton) FireClickFeedback();
  AnimatePress(true);
}

// Also when it is not interactable: it may have been locked while it was held down.
void DevadButton::OnPointerUp(const PointerEvent&) {
  if (!_animDisabled) AnimatePress(false);
}

void DevadButton::OnPointerClick(const PointerEvent& pointer) {
  // Asked for before the base class handles the click, so what the click sets off cannot change
  // whether it sounds.
  if (IsInteractable() && _isMenuModuleButton) FireClickFeedback();
  Button::OnPointerClick(pointer);
}

void DevadButton::AnimatePress(bool pressed) {
  const float scale = pressed ? _targetPressedScale : _targetUnpressedScale;
  // The easing overshoots before it settles: by default a press passes a little below 0.95 and
  // comes back to it within 0.1 seconds. It does not follow the scaled game time.
  holderRectTransform->ScaleTo(scale, PRESS_SECONDS).With(Ease::OUT_BACK).Unscaled();
}

void DevadButton::Bubble(Node& target) {
  // A punch returns to the scale that it found, so one that began inside another would leave the button swollen.
  _bubble.Complete();
  _bubble = target.PunchScale(BUBBLE_PUNCH, BUBBLE_SECONDS).With(Ease::OUT_CUBIC);
}

void DevadButton::FireClickFeedback() const {
  // The switch silences only the vibration; the sound is requested either way.
  if (_hapticSoundEnabled) Fire<ButtonClickHapticEvent>();
  Fire<ButtonClickSoundEvent>();
}

}  // namespace loramel
