#pragma once

#include "engine/particles/trail.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "level/tutorial/swipe_gesture.h"

namespace loramel {

class Letter;

struct SwipeHandView : View {
  using View::View;
  Handle<Node> handRectTransform = Bind("handHolder");
  Handle<Image> handImage = Bind("hand");
  Handle<Trail> trailRenderer = Bind("handTrail");
  Handle<Image> imaginarySwipeHighlight = Bind("imaginarySwipeHighlight");
};

// The hand that swipes a word over and over, made from the template "Level/Tutorial/SwipeHand". Its node stays on the
// word's first letter, at the board's scale, whatever the window does. It is a right hand that reaches down and to
// the right of its fingertip; where that would take it past the window's right edge it turns into a left hand.
class SwipeHand final : public Component {
 public:
  explicit SwipeHand(Node& node);

  // Leaves it hidden.
  void PlaceOver(const Word& word, float maxWidth);
  const SwipeGesture& Gesture() const { return _gesture; }

  // From the beginning, in the colour that the player's own swipe would have.
  void Animate();
  void Stop();

 private:
  void OnLateUpdate(float) override { FollowBoard(); }
  void FollowBoard();
  // How far the hand would reach past the window's sides, over the whole stroke, drawn as a right or a left hand.
  float Overflow(bool mirrored) const;
  float Lean(float degrees) const { return _mirrored ? -degrees : degrees; }

  SwipeHandView _view;
  Handle<Letter> _firstLetter;
  SwipeGesture _gesture;
  Tween _loop;
  bool _mirrored = false;
};

}  // namespace loramel
