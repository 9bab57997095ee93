#pragma once

#include "engine/templates/view.h"

namespace loramel {

class CanvasGroup;
class DevadButton;
class Image;

// The gift box that offers a video, inside a ring that fills as its time runs out. Its node is made from the template
// "Level/Buttons/RewardedButton".
class InGameRewardedButton final : public Component {
 public:
  explicit InGameRewardedButton(Node& node) : Component(node), _view(node) {}

  // It can be pressed from the end of the one to the start of the other.
  void Appear(Action onComplete);
  void Disappear();
  void HideInstant();

  // In its last seconds the ring turns red, and the box hops once.
  void ShowTimeLeft(float secondsLeft, float totalSeconds);

  Node& GetBox() const { return *_view.box; }

 private:
  struct Nodes : View {
    using View::View;
    Handle<DevadButton> button = Bind("");
    Handle<Node> mover = Bind("mover");
    Handle<CanvasGroup> group = Bind("mover");
    Handle<Image> ring = Bind("ring");
    Handle<Node> box = Bind("box");
  };

  void Wiggle();
  void StopMoving();

  Nodes _view;
  Tween _slide;
  Tween _warningSequence;
  bool _hasWarned = false;
};

}  // namespace loramel
