#pragma once

#include <vector>

#include "engine/input/button.h"

namespace loramel {

class Image;
class Properties;
class Text;

// The button of every screen: it gives under the finger and asks for the click's sound and vibration.
//
// Templates declare it with the key `button`. A button of a derived class is attached by its view instead, to a node
// without that key.
class DevadButton : public Button {
 public:
  explicit DevadButton(Node& node);
  DevadButton(Node& node, const Properties& properties);

  // The descendant "holder", which the animations scale; the button's own node when there is none.
  Handle<Node> holderRectTransform;
  // The descendants "background", "icon" and "label". Each may be empty.
  Handle<Image> bgImage;
  Handle<Image> iconImage;
  Handle<Text> text;

  // An owner has one listener on a button, so adding it again at every opening does not double the click.
  void AddListener(const Owner& owner, Action action);
  template <class OwnerType, class Base>
  void AddListener(OwnerType& owner, void (Base::*method)()) {
    AddListener(owner, std::bind_front(method, &owner));
  }
  // Whoever subscribed to `onClick` directly stays.
  void RemoveAllListeners();

  // A menu button clicks on release, because a press on a page may turn out to be a swipe.
  void SetMenuModuleButton(bool isMenuButton) { _isMenuModuleButton = isMenuButton; }
  void SetHapticProperties(bool enabled) { _hapticSoundEnabled = enabled; }
  // While disabled, a press neither moves nor sounds.
  void SetAnimationDisabled(bool disabled) { _animDisabled = disabled; }

  // A short wobble that draws the eye.
  virtual void BubbleAnimation() { Bubble(*holderRectTransform); }
  void KillAnimations() { holderRectTransform->KillTweens(); }

 protected:
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnPointerClick(const PointerEvent& pointer) override;

  virtual void AnimatePress(bool pressed);
  void Bubble(Node& target);
  void FireClickFeedback() const;

 private:
  struct Listener {
    Lifetime owner;
    Subscription subscription;
  };

  float _targetPressedScale = 0.95f;
  float _targetUnpressedScale = 1;
  bool _isMenuModuleButton = false;
  bool _hapticSoundEnabled = true;
  bool _animDisabled = false;
  std::vector<Listener> _listeners;
  Tween _bubble;
};

}  // namespace loramel
